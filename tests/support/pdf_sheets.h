// Reading back the sheets that the CUPS PDF queue of scripts/with-print-queue
// writes into $VELMORA_PDF_DIR.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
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

// The PDF files of the folder, in the order of their print jobs.
inline QStringList pdfSheets() {
  static const QRegularExpression job(QStringLiteral("job_(\\d+)"));
  QFileInfoList files = QDir(pdfFolder()).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
  std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
    const long long ja = job.match(a.fileName()).captured(1).toLongLong();
    const long long jb = job.match(b.fileName()).captured(1).toLongLong();
    return ja != jb ? ja < jb : a.fileName() < b.fileName();
  });
  QStringList paths;
  for (const QFileInfo& f : files) paths << f.absoluteFilePath();
  return paths;
}

// Waits until the queue has sent every job and the files written from them
// are filled; false when that takes longer than the deadline.
inline bool waitForPrintedSheets(int expectedNewFiles, const QStringList& before, int seconds = 60) {
  QDeadlineTimer deadline(seconds * 1000);
  while (!deadline.hasExpired()) {
    const bool queueEmpty =
        runTool(QStringLiteral("lpstat"), {QStringLiteral("-o"), QStringLiteral("PDF")}).trimmed().isEmpty();
    int filled = 0;
    for (const QString& path : pdfSheets()) {
      if (!before.contains(path) && QFileInfo(path).size() > 0) ++filled;
    }
    if (queueEmpty && filled >= expectedNewFiles) return true;
    QThread::msleep(100);
  }
  return false;
}

inline QStringList newSheets(const QStringList& before) {
  QStringList added;
  for (const QString& path : pdfSheets()) {
    if (!before.contains(path)) added << path;
  }
  return added;
}

inline QString pdfText(const QString& path) {
  return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

}  // namespace velmora::test
