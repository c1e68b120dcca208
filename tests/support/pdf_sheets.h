// Reading back the sheets that the CUPS PDF queue of scripts/with-print-queue
// writes into $VELMORA_PDF_DIR. Other programs may print into the same queue
// at the same time, so a test prints under a job name of its own and reads
// only the files of that name.
#pragma once

#include <gtest/gtest.h>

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
#include <string>
#include <vector>

#include "gtest_qstring.h"
#include "printing/sheet_printer.h"

namespace velmora::test {

inline QString pdfFolder() { return qEnvironmentVariable("VELMORA_PDF_DIR"); }

// The PDF queue of scripts/with-print-queue is there: its folder named and a
// printer that the program would print on.
inline bool pdfQueueIsTheDefault() {
  return !pdfFolder().isEmpty() && SystemSheetPrinter().chooseRunPrinter({}, nullptr) == PrintOutcome::Done;
}

// What a tool (pdftotext, pdfinfo) writes on its standard output. A tool
// that cannot be started, does not end within a minute or reports an error
// fails the test under its own name, before any check of its output does.
inline QString runTool(const QString& program, const QStringList& arguments) {
  const std::string command = (QStringList(program) + arguments).join(QLatin1Char(' ')).toStdString();
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(30000)) {
    ADD_FAILURE() << program.toStdString() << " could not be run: " << process.errorString().toStdString()
                  << " (" << command << ")";
    return {};
  }
  if (!process.waitForFinished(60000)) {
    ADD_FAILURE() << program.toStdString() << " did not end within 60 s (" << command << ")";
    process.kill();
    process.waitForFinished();
    return {};
  }
  const QString output = QString::fromUtf8(process.readAllStandardOutput());
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << program.toStdString() << " failed with exit code " << process.exitCode() << " ("
                  << command << "): " << QString::fromUtf8(process.readAllStandardError()).toStdString();
  }
  return output;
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
