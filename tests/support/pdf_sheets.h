// Reading back the sheets that the CUPS PDF queue of scripts/with-print-queue
// writes into $VELMORA_PDF_DIR. Other programs may print into the same queue
// at the same time, so a test prints under a job name of its own and reads
// only the files of that name.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <set>
#include <vector>

namespace velmora::test {

inline QString pdfFolder() { return qEnvironmentVariable("VELMORA_PDF_DIR"); }

inline QString runTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A job name that no other test program uses; cups-pdf writes it into the
// file names with its blanks as underscores.
inline QString uniqueJobName(const QString& what) {
  return QStringLiteral("Velmora %1 %2").arg(what).arg(QCoreApplication::applicationPid());
}

// The PDF files printed under the job name, in the order of their jobs.
inline QStringList pdfSheets(const QString& jobName) {
  static const QRegularExpression job(QStringLiteral("job_(\\d+)"));
  QString pattern = jobName;
  pattern.replace(QLatin1Char(' '), QLatin1Char('_'));
  QFileInfoList files = QDir(pdfFolder()).entryInfoList({pattern + QStringLiteral("*.pdf")}, QDir::Files);
  std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
    const long long ja = job.match(a.fileName()).captured(1).toLongLong();
    const long long jb = job.match(b.fileName()).captured(1).toLongLong();
    return ja != jb ? ja < jb : a.fileName() < b.fileName();
  });
  QStringList paths;
  for (const QFileInfo& f : files) paths << f.absoluteFilePath();
  return paths;
}

// A PDF file is complete once its end marker is written: cups-pdf creates
// the file first and fills it afterwards.
inline bool completePdf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < 16) return false;
  file.seek(std::max<qint64>(0, file.size() - 1024));
  return file.readAll().contains("%%EOF");
}

// Waits until the queue has written the expected number of new files of the
// job name, each complete; false when that takes longer than the deadline.
// (The queue itself may stay busy with other programs' jobs meanwhile.)
inline bool waitForPrintedSheets(const QString& jobName, int expectedNewFiles, const QStringList& before,
                                 int seconds = 60) {
  QDeadlineTimer deadline(seconds * 1000);
  while (!deadline.hasExpired()) {
    int complete = 0;
    for (const QString& path : pdfSheets(jobName)) {
      if (!before.contains(path) && completePdf(path)) ++complete;
    }
    if (complete >= expectedNewFiles) return true;
    QThread::msleep(100);
  }
  return false;
}

inline QStringList newSheets(const QString& jobName, const QStringList& before) {
  QStringList added;
  for (const QString& path : pdfSheets(jobName)) {
    if (!before.contains(path)) added << path;
  }
  return added;
}

inline QString pdfText(const QString& path) {
  return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

}  // namespace velmora::test
