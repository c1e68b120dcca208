/*
 * Runs a print scheduler of the test's own in a temporary folder, reached through a socket, so
 * that printing can be tested without the machine's queues. The constructor lays out the folder
 * and points libcups at the socket; start() then writes the configuration and waits for an answer,
 * which the calls that manage printers and list jobs need first. Documents stay in the spool and
 * requests in the access log, where jobs() and requests() find them. A failing step leaves its
 * reason in problem_. The destructor stops the scheduler and puts the environment back.
 */
#include "private_cups.h"

#include "printing/cups_handles.h"

#include <cups/cups.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <csignal>
#include <memory>

namespace velmora::test {

namespace {

using cups::Connection;
using cups::Message;

// The result tells an unset variable (no value) from one set to an empty string, so that
// putBackEnvironment() can restore either state.
std::optional<QByteArray> takeEnvironment(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  QByteArray value = qgetenv(name);
  qunsetenv(name);
  return value;
}

void putBackEnvironment(const char* name, const std::optional<QByteArray>& value) {
  if (value) {
    qputenv(name, *value);
  } else {
    qunsetenv(name);
  }
}

// The flush is part of the result: QFile buffers what it is given, and an error met only on
// closing would go unseen.
bool writeFile(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0 &&
         file.flush();
}

// Empty lines are dropped before counting: of 12 lines with text and a count of 5, mid(7) keeps
// the last five.
QString lastLines(const QString& path, int count) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (lines.size() > count) lines = lines.mid(lines.size() - count);
  return lines.join(QLatin1Char('\n'));
}

// A PostScript-free printer description: the queue takes PDF documents and
// passes them on unchanged, so no filter program runs.
QString printerDescription(const QString& defaultPageSize) {
  // The size is put in at four places, the defaults of the page size, page region, imageable area
  // and paper dimension, and has to be one of the sizes described here. The imageable areas leave
  // 18 points on each side: for A4, 595 - 18 = 577 and 842 - 18 = 824.
  return QStringLiteral(R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VELMORA.PPD"
*Manufacturer: "Velmora"
*Product: "(Velmora test printer)"
*ModelName: "Velmora test printer"
*ShortNickName: "Velmora test printer"
*NickName: "Velmora test printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: %1
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: %1
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: %1
*ImageableArea A4/A4: "18 18 577 824"
*ImageableArea A5/A5: "18 18 402 577"
*ImageableArea Letter/US Letter: "18 18 594 774"
*DefaultPaperDimension: %1
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Letter/US Letter: "612 792"
)ppd")
      .arg(defaultPageSize);
}

// The coding percent-encodes what a URI cannot hold, such as a blank in the name. The host only
// completes the URI: the request itself travels over the socket.
QByteArray printerUri(const QString& name) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   name.toUtf8().constData());
  return QByteArray(uri);
}

}  // namespace

QString PrivateCups::cupsdProgram() {
  QString found = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
  if (found.isEmpty()) {
    found = QStandardPaths::findExecutable(
        QStringLiteral("cupsd"),
        {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/local/sbin")});
  }
  return found;
}

// Only prepares: no scheduler runs until start(). The environment belongs to the whole process, so
// of two objects alive at once the later one must go first, or the wrong values are left behind.
PrivateCups::PrivateCups() : folder_(QDir::tempPath() + QStringLiteral("/velmora-cups-XXXXXX")) {
  // The scheduler drops to the lp user for some of its work, which must
  // reach into the folder.
  QFile::setPermissions(folder_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::ExeOther);
  for (const char* sub :
       {"root", "spool", "cache", "state", "logs", "temp", "printers", "client", "home/.cups"}) {
    QDir(folder_.path()).mkpath(QString::fromLatin1(sub));
  }
  // The environment for libcups started in this process later, and the
  // server of the calling thread's libcups now (it keeps one per thread);
  // a destination named in the environment would pass for a default.
  savedServer_ = takeEnvironment("CUPS_SERVER");
  savedLpdest_ = takeEnvironment("LPDEST");
  savedPrinter_ = takeEnvironment("PRINTER");
  qputenv("CUPS_SERVER", socketPath().toUtf8());
  cupsSetServer(socketPath().toUtf8().constData());
}

PrivateCups::~PrivateCups() {
  stop();
  putBackEnvironment("CUPS_SERVER", savedServer_);
  putBackEnvironment("LPDEST", savedLpdest_);
  putBackEnvironment("PRINTER", savedPrinter_);
  // An empty savedHome_ means either that HOME was unset or that setUserOptions() never ran. The
  // flag tells them apart; without it a test that never set options would lose its HOME.
  if (homeChanged_) {
    putBackEnvironment("HOME", savedHome_);
    putBackEnvironment("CUPS_SERVERROOT", savedServerRoot_);
  }
  // Null drops the server chosen in the constructor, and libcups looks for its default again. The
  // setting is per thread, so the object should be destroyed on the thread that made it.
  cupsSetServer(nullptr);
}

// Returns false in every case, so that a caller can report and leave in one statement. Each call
// replaces the earlier reason.
bool PrivateCups::failWith(const QString& what) {
  problem_ = what;
  const QString log = lastLines(path(QStringLiteral("logs/error_log")), 15);
  if (!log.isEmpty()) problem_ += QStringLiteral("\nend of the scheduler's log:\n") + log;
  const QString output = lastLines(path(QStringLiteral("logs/cupsd_output")), 5);
  if (!output.isEmpty()) problem_ += QStringLiteral("\nits output:\n") + output;
  return false;
}

// Neither the location nor the policy asks for a login, which lets the printer requests below
// through without a password.
bool PrivateCups::writeConfiguration() {
  QString scheduler = QStringLiteral(
                          "# A scheduler of a test's own: its socket only, nothing shared or looked for.\n"
                          "Listen %1\n"
                          "LogLevel info\n"
                          "# Every request is logged, for the tests to count them.\n"
                          "AccessLogLevel all\n"
                          "Browsing No\n"
                          "BrowseLocalProtocols none\n"
                          "DefaultShared No\n"
                          "WebInterface No\n"
                          "# Every change is written at once, so that a stop loses nothing.\n"
                          "DirtyCleanInterval 0\n"
                          "# The documents of finished jobs stay, for the test to read back.\n"
                          "PreserveJobFiles Yes\n"
                          "PreserveJobHistory Yes\n"
                          "<Location />\n"
                          "  Order allow,deny\n"
                          "  Allow all\n"
                          "</Location>\n"
                          "<Policy default>\n"
                          "  <Limit All>\n"
                          "    Order deny,allow\n"
                          "  </Limit>\n"
                          "</Policy>\n")
                          .arg(socketPath());
  if (largestRequest_ > 0) scheduler += QStringLiteral("MaxRequestSize %1\n").arg(largestRequest_);
  // The scheduler takes its folders and log files from this second file, not from cupsd.conf.
  // Filling all the places in one arg() call keeps a '%' in one path from being taken for the
  // place of another.
  const QString files =
      QStringLiteral(
          "ServerRoot %1\n"
          "RequestRoot %2\n"
          "CacheDir %3\n"
          "StateDir %4\n"
          "TempDir %5\n"
          "ErrorLog %6/error_log\n"
          "AccessLog %6/access_log\n"
          "PageLog %6/page_log\n"
          "Printcap %4/printcap\n")
          .arg(path(QStringLiteral("root")), path(QStringLiteral("spool")), path(QStringLiteral("cache")),
               path(QStringLiteral("state")), path(QStringLiteral("temp")), path(QStringLiteral("logs")));
  return writeFile(path(QStringLiteral("root/cupsd.conf")), scheduler) &&
         writeFile(path(QStringLiteral("root/cups-files.conf")), files);
}

// A running scheduler is left as it is, with the configuration it has. A started process is not
// yet a usable one, so success is reported only once the socket accepts a connection.
bool PrivateCups::start() {
  if (!folder_.isValid()) return failWith(QStringLiteral("no temporary folder: ") + folder_.errorString());
  if (running()) return true;
  const QString program = cupsdProgram();
  if (program.isEmpty()) return failWith(QStringLiteral("cupsd is not installed"));
  // Linux holds a socket's path in 108 bytes, the closing zero included, so the limit keeps a
  // margin. It counts UTF-8 bytes, not characters.
  if (socketPath().toUtf8().size() >= 100) {
    return failWith(QStringLiteral("the socket path is too long for a socket: ") + socketPath());
  }
  if (!writeConfiguration()) return failWith(QStringLiteral("could not write the scheduler's configuration"));

  cupsd_.setProgram(program);
  // -f keeps cupsd in the foreground. Otherwise it would fork and its first process end, and
  // QProcess would have nothing left to stop, pause or watch.
  cupsd_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("root/cupsd.conf")),
                       QStringLiteral("-s"), path(QStringLiteral("root/cups-files.conf"))});
  cupsd_.setStandardInputFile(QProcess::nullDevice());
  cupsd_.setStandardOutputFile(path(QStringLiteral("logs/cupsd_output")), QIODevice::Append);
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // A test program that dies takes its scheduler with it.
  cupsd_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // Linux ties the death signal set above to the thread that starts the child, not to the whole
  // process: if that thread ends, the scheduler is stopped with it.
  cupsd_.start();
  if (!cupsd_.waitForStarted(10000))
    return failWith(QStringLiteral("cupsd did not start: ") + cupsd_.errorString());

  const QByteArray socket = socketPath().toUtf8();
  QDeadlineTimer deadline(20000);
  while (!deadline.hasExpired()) {
    const Connection http(
        httpConnect2(socket.constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr));
    if (http) {
      problem_.clear();
      return true;
    }
    // This wait does two things: it spaces the attempts by up to 20 ms and notices a scheduler
    // that has ended, without using up the 20 seconds.
    if (cupsd_.waitForFinished(20)) {
      return failWith(QStringLiteral("cupsd ended at its start with status %1").arg(cupsd_.exitCode()));
    }
  }
  // Stopped before the report, so that the log lines failWith() copies include those written while
  // ending.
  stop();
  return failWith(QStringLiteral("cupsd did not answer on ") + socketPath());
}

// Asks first, with SIGTERM, so that the scheduler can end in order, and kills it only after 15
// seconds. A paused scheduler cannot act on SIGTERM, so without resume() this waits the full time
// before the kill.
void PrivateCups::stop() {
  if (cupsd_.state() == QProcess::NotRunning) return;
  cupsd_.terminate();
  if (!cupsd_.waitForFinished(15000)) {
    cupsd_.kill();
    cupsd_.waitForFinished(5000);
  }
}

// A paused scheduler looks like one that hangs: the kernel still accepts connections on its
// socket, but no request is answered. running() stays true meanwhile.
void PrivateCups::pause() {
  // The check matters: processId() is 0 when nothing runs, and kill() with 0 would stop the test
  // program's whole process group, itself included.
  if (cupsd_.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP);
}

void PrivateCups::resume() {
  if (cupsd_.state() != QProcess::NotRunning) ::kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT);
}

// state() changes only when QProcess handles the end of the child, which needs an event loop or a
// wait. The zero wait catches up: it returns true if the scheduler has ended in the meantime.
bool PrivateCups::running() { return cupsd_.state() != QProcess::NotRunning && !cupsd_.waitForFinished(0); }

// The name also becomes a file name, so it must not contain a slash. For a name the scheduler
// already has, the same operation changes that printer.
bool PrivateCups::addPrinter(const QString& name, const QString& defaultPageSize) {
  const QString description = path(QStringLiteral("printers/") + name + QStringLiteral(".ppd"));
  if (!writeFile(description, printerDescription(defaultPageSize))) {
    return failWith(QStringLiteral("could not write ") + description);
  }
  const Connection http(httpConnect2(socketPath().toUtf8().constData(), 0, nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr));
  if (!http) return failWith(QStringLiteral("the scheduler is not running"));
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, "file:///dev/null");
  // CUPS makes a new queue stopped and refusing jobs, so both this and the idle state below are
  // needed for it to print.
  ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
  ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-shared", 0);
  ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
  // cupsDoFileRequest frees the request; the file is the printer's PPD.
  const Message response(cupsDoFileRequest(http.get(), request, "/admin/", description.toUtf8().constData()));
  // The statuses 0 to 2, up to the one named here, are successes; "not found", for instance, is
  // 0x0406, or 1030, and fails. No response at all is a failure too.
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    return failWith(QStringLiteral("could not add the printer %1: %2")
                        .arg(name, QString::fromUtf8(cupsLastErrorString())));
  }
  return true;
}

bool PrivateCups::setDefaultPrinter(const QString& name) {
  const Connection http(httpConnect2(socketPath().toUtf8().constData(), 0, nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr));
  if (!http) return failWith(QStringLiteral("the scheduler is not running"));
  // Made only once the connection is there: cupsDoRequest() below frees the request, so a return
  // between the two would leak it.
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_SET_DEFAULT);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  const Message response(cupsDoRequest(http.get(), request, "/admin/"));
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    return failWith(QStringLiteral("could not make %1 the default printer: %2")
                        .arg(name, QString::fromUtf8(cupsLastErrorString())));
  }
  return true;
}

// A name the scheduler does not know is reported as a failure. The description file in the
// printers folder stays, and addPrinter() overwrites it.
bool PrivateCups::deletePrinter(const QString& name) {
  const Connection http(httpConnect2(socketPath().toUtf8().constData(), 0, nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr));
  if (!http) return failWith(QStringLiteral("the scheduler is not running"));
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_DELETE_PRINTER);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  const Message response(cupsDoRequest(http.get(), request, "/admin/"));
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    return failWith(QStringLiteral("could not delete the printer %1: %2")
                        .arg(name, QString::fromUtf8(cupsLastErrorString())));
  }
  return true;
}

// The printer stays in place, but new jobs are refused. addPrinter() with the same name makes it
// accept jobs again.
bool PrivateCups::rejectJobs(const QString& name, const QString& reason) {
  const Connection http(httpConnect2(socketPath().toUtf8().constData(), 0, nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr));
  if (!http) return failWith(QStringLiteral("the scheduler is not running"));
  ipp_t* request = ippNewRequest(IPP_OP_CUPS_REJECT_JOBS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri(name).constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_TEXT, "printer-state-message", nullptr,
               reason.toUtf8().constData());
  const Message response(cupsDoRequest(http.get(), request, "/admin/"));
  if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    return failWith(QStringLiteral("could not make %1 reject jobs: %2")
                        .arg(name, QString::fromUtf8(cupsLastErrorString())));
  }
  return true;
}

bool PrivateCups::setUserOptions(const QString& text) {
  if (!writeFile(path(QStringLiteral("home/.cups/lpoptions")), text)) {
    return failWith(QStringLiteral("could not write the user's lpoptions"));
  }
  // The machine's lpoptions does not count either. libcups reads both when a
  // thread first calls it, and the sheet printer's requests run on threads
  // of their own.
  if (!savedHome_)
    savedHome_ = qEnvironmentVariableIsSet("HOME") ? std::optional(qgetenv("HOME")) : std::nullopt;
  if (!savedServerRoot_) {
    savedServerRoot_ = qEnvironmentVariableIsSet("CUPS_SERVERROOT")
                           ? std::optional(qgetenv("CUPS_SERVERROOT"))
                           : std::nullopt;
  }
  homeChanged_ = true;
  qputenv("HOME", path(QStringLiteral("home")).toUtf8());
  // Nothing is written into the client folder, so no machine-wide client.conf is read from it
  // either.
  qputenv("CUPS_SERVERROOT", path(QStringLiteral("client")).toUtf8());
  return true;
}

// The log line shown below becomes "Print-Job /printers/Sheets". The log goes on across restarts,
// so a test that counts requests has to compare with an earlier reading.
QStringList PrivateCups::requests() const {
  QFile file(path(QStringLiteral("logs/access_log")));
  QStringList found;
  if (!file.open(QIODevice::ReadOnly)) return found;
  // localhost - - [date] "POST /printers/Sheets HTTP/1.1" 200 177 Print-Job successful-ok
  static const QRegularExpression line(QStringLiteral(R"re("\w+ (\S+) HTTP/[\d.]+" \d+ \S+ (\S+) \S+)re"));
  for (const QString& entry :
       QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QRegularExpressionMatch m = line.match(entry);
    if (m.hasMatch()) found << m.captured(2) + QLatin1Char(' ') + m.captured(1);
  }
  return found;
}

// The order is fixed: a printer needs a running scheduler and a default needs its printer. With
// printerIsDefault but not withPrinter this succeeds only if Sheets was added before, as in a
// scheduler started again.
bool PrivateCups::startWith(bool withPrinter, bool printerIsDefault) {
  const QString name = QStringLiteral("Sheets");
  if (!start()) return false;
  if (withPrinter && !addPrinter(name)) return false;
  return !printerIsDefault || setDefaultPrinter(name);
}

// An empty list can also mean that the connection failed; problem_ then holds the reason.
std::vector<PrivateCups::Job> PrivateCups::jobs() {
  std::vector<Job> list;
  const Connection http(httpConnect2(socketPath().toUtf8().constData(), 0, nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr));
  if (!http) {
    failWith(QStringLiteral("the scheduler is not running"));
    return list;
  }
  cups_job_t* found = nullptr;
  const int count = cupsGetJobs2(http.get(), &found, nullptr, 0, CUPS_WHICHJOBS_ALL);
  for (int i = 0; i < count; ++i) {
    Job job;
    job.id = found[i].id;
    job.name = QString::fromUtf8(found[i].title);
    job.printer = QString::fromUtf8(found[i].dest);
    job.state = found[i].state;
    job.kilobytes = found[i].size;
    // The spool names a job's first document by its number, padded to at least five digits: job 7
    // is d00007-001 and job 123456 is d123456-001.
    const QString document = path(QStringLiteral("spool/d%1-001").arg(job.id, 5, 10, QLatin1Char('0')));
    if (QFileInfo::exists(document)) job.document = document;
    list.push_back(job);
  }
  cupsFreeJobs(count, found);
  std::sort(list.begin(), list.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
  return list;
}

}  // namespace velmora::test
