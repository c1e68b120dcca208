// A CUPS scheduler of a test's own: cupsd started on its own configuration,
// with every folder and its socket in a temporary folder, and this process's
// libcups (and so Qt's printer support) pointed at that socket. It never
// touches the machine's scheduler, /etc/cups or the shared PDF queue.
//
//   PrivateCups cups;                       // points libcups at the socket
//   ASSERT_TRUE(cups.start()) << cups.problem().toStdString();
//   ASSERT_TRUE(cups.addPrinter("Sheets")) << cups.problem().toStdString();
//   ASSERT_TRUE(cups.setDefaultPrinter("Sheets")) << cups.problem().toStdString();
//   ... print; cups.stop() between two sheets; cups.start() again ...
//   for (const PrivateCups::Job& job : cups.jobs()) ...
//
// A printer's output is thrown away, but the scheduler keeps the document of
// every job it accepted in the spool folder of the harness (Job::document).
// Stopping and starting again keeps printers and jobs, as a real restart
// does. Tests skip when cupsdProgram() is empty (no cupsd installed).
#pragma once

#include <cups/ipp.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>
#include <vector>

namespace velmora::test {

class PrivateCups {
 public:
  // One entry of the scheduler's job list, in whatever state it is.
  struct Job {
    int id = 0;
    QString name;  // the job name the client gave
    QString printer;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
    int kilobytes = 0;  // the size of its documents as the scheduler counts it
    QString document;   // the spool file of its first document; empty when it has none
  };

  // The scheduler program, or empty when it is not installed.
  static QString cupsdProgram();

  // Makes the folders and points libcups at the socket; starts nothing, so a
  // fresh harness is a print system that cannot be reached.
  PrivateCups();
  // Stops the scheduler, points libcups back where it was, removes the
  // folders.
  ~PrivateCups();
  PrivateCups(const PrivateCups&) = delete;
  PrivateCups& operator=(const PrivateCups&) = delete;

  // Starts the scheduler and waits until it answers on its socket.
  [[nodiscard]] bool start();
  // Ends the scheduler (SIGTERM to its own PID, SIGKILL if it hangs) and
  // waits for it; its socket is gone afterwards.
  void stop();
  bool running();
  // Freezes the scheduler (SIGSTOP) and lets it go on (SIGCONT), as a hung
  // print system: it still accepts connections, but answers nothing.
  void pause();
  void resume();

  // From the next start on, the scheduler refuses any request larger than
  // this, as a print server with a size limit does (0: no limit).
  void setLargestRequest(qint64 bytes) { largestRequest_ = bytes; }

  // A printer that takes PDF documents as they are, with A4, A5 and Letter
  // paper and `defaultPageSize` ("A4", "A5" or "Letter") as its default. It is not the
  // default printer until setDefaultPrinter makes it so.
  [[nodiscard]] bool addPrinter(const QString& name, const QString& defaultPageSize = QStringLiteral("A4"));
  [[nodiscard]] bool setDefaultPrinter(const QString& name);
  [[nodiscard]] bool deletePrinter(const QString& name);
  // The printer refuses jobs from now on, with `reason` as its state message,
  // as `cupsreject -r` does.
  [[nodiscard]] bool rejectJobs(const QString& name, const QString& reason);
  // The user's own lpoptions file: from now on HOME is a folder of the
  // harness holding .cups/lpoptions with `text`.
  [[nodiscard]] bool setUserOptions(const QString& text);
  // The requests the scheduler has answered so far, from its access log, as
  // "operation printer", e.g. "Print-Job /printers/Sheets".
  QStringList requests() const;
  // Starts the scheduler, with the printer "Sheets" when asked for, made the
  // default printer when asked for.
  [[nodiscard]] bool startWith(bool withPrinter, bool printerIsDefault);
  // Every job the scheduler lists, completed and cancelled ones too, by id.
  // Needs a running scheduler; empty, with problem() set, otherwise.
  std::vector<Job> jobs();

  QString socketPath() const { return folder_.filePath(QStringLiteral("cups.sock")); }
  QString folder() const { return folder_.path(); }
  // Why the last call that failed did so, with the end of the scheduler's
  // log when it has one.
  QString problem() const { return problem_; }

 private:
  bool writeConfiguration();
  bool failWith(const QString& what);
  QString path(const QString& name) const { return folder_.filePath(name); }

  QTemporaryDir folder_;
  QProcess cupsd_;
  qint64 largestRequest_ = 0;
  QString problem_;
  // The environment as it was, put back at the end.
  std::optional<QByteArray> savedServer_;
  std::optional<QByteArray> savedLpdest_;
  std::optional<QByteArray> savedPrinter_;
  std::optional<QByteArray> savedHome_;
  std::optional<QByteArray> savedServerRoot_;
  bool homeChanged_ = false;
};

}  // namespace velmora::test
