#include "printing/sheet_printer.h"

#include <cups/cups.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <QWidget>

#include <algorithm>
#include <memory>

#include "printing/client_drawing.h"
#include "printing/cups_handles.h"

namespace velmora {

namespace {

QString noPrinterText() {
  return QStringLiteral(
      "No printer is set up on this computer, so nothing can be printed.\n"
      "Set up a default printer and start the run again.");
}

QString noDefaultPrinterText() {
  return QStringLiteral(
      "No printer is chosen as the default printer on this computer, so nothing can be printed.\n"
      "Choose a default printer and start the run again.");
}

QString unreachableText() {
  return QStringLiteral(
      "The print system (CUPS) cannot be reached, so nothing can be printed.\n"
      "Make sure that the print service (cupsd) is running and start the run again.");
}

QString lostOnTheWayText() {
  return QStringLiteral(
      "The print system (CUPS) stopped while the sheet was being sent, so the sheet was not printed.\n"
      "Make sure that the print service (cupsd) is running and start the run again.");
}

QString refusedText(const QString& printer, const QString& reason) {
  return QStringLiteral(
             "The printer \"%1\" did not take the sheet (%2), so the sheet was not printed.\n"
             "Check the printer and start the run again.")
      .arg(printer, reason);
}

QString notWrittenText(const QString& reason) {
  return QStringLiteral(
             "The sheet could not be prepared for the printer (%1), so it was not printed.\n"
             "Start the run again once that is put right.")
      .arg(reason);
}

// Sets the problem, when the caller wants it, and gives false for the
// caller to return.
bool fail(QString* problem, const QString& text) {
  if (problem != nullptr) *problem = text;
  return false;
}

using cups::Connection;
using cups::Message;

// A connection to the scheduler that libcups is pointed at (CUPS_SERVER,
// client.conf or the local one); null when it cannot be reached.
Connection connectToScheduler() {
  return Connection(
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
}

// The name of the scheduler's default printer; empty, with the problem
// set, when it has no printer or none is the default.
QString defaultPrinterName(http_t* http, QString* problem) {
  cups_dest_t* destinations = nullptr;
  const int count = cupsGetDests2(http, &destinations);
  const ipp_status_t status = cupsLastError();
  const cups_dest_t* chosen = cupsGetDest(nullptr, nullptr, count, destinations);
  QString name = chosen != nullptr ? QString::fromUtf8(chosen->name) : QString();
  cupsFreeDests(count, destinations);
  if (!name.isEmpty()) return name;
  if (count > 0) {
    fail(problem, noDefaultPrinterText());
  } else if (status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_FOUND) {
    fail(problem, noPrinterText());
  } else {
    fail(problem, unreachableText());
  }
  return {};
}

// The page a sheet goes on: the printer's default page size (Qt's own
// printer would keep its starting size whenever the printer also takes
// that), the printer's margins for it, turned to suit the region.
QPageLayout sheetPageLayout(QPrinter& printer, const QPrinterInfo& target) {
  const QPageSize defaultSize = target.defaultPageSize();
  if (defaultSize.isValid()) printer.setPageSize(defaultSize);
  printer.setPageOrientation(kSheetRegion.width() >= kSheetRegion.height() ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
  return printer.pageLayout();
}

// Writes the sheet into `file` as a PDF of one page.
bool writeSheet(QTemporaryFile& file, const QPageLayout& layout, int resolution, const QString& title,
                const Drawing& drawing, QWidget* client) {
  {
    QPdfWriter writer(&file);
    writer.setTitle(title);
    writer.setResolution(resolution);
    if (!writer.setPageLayout(layout)) return false;
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
    paintSheet(painter, area.size(), drawing, client);
    if (!painter.end()) return false;
  }
  // libcups reads the file through its descriptor, from where it stands.
  return file.flush() && file.size() > 0 && ::lseek(file.handle(), 0, SEEK_SET) == 0;
}

// Sends the written sheet as one Print-Job request. The scheduler makes a
// job of such a request only once the whole document has arrived, so a
// sheet cut off on the way or refused leaves no job to cancel.
bool sendSheet(http_t* http, const QString& printerName, const QString& title, const QPageLayout& layout,
               QTemporaryFile& sheet, QString* problem) {
  const QByteArray name = printerName.toUtf8();
  const QByteArray resource = "/printers/" + name;
  char uri[HTTP_MAX_URI];
  httpAssembleURI(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                  resource.constData());
  ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
  // The job options that Qt's own CUPS printer sends with a page.
  ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "media", nullptr,
               layout.pageSize().key().toUtf8().constData());
  ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "sides", nullptr, "one-sided");
  if (layout.orientation() == QPageLayout::Landscape) ippAddBoolean(request, IPP_TAG_JOB, "landscape", 1);

  // cupsDoIORequest frees the request.
  const Message response(cupsDoIORequest(http, request, resource.constData(), sheet.handle(), -1));
  const ipp_status_t status = cupsLastError();
  const QString reason = QString::fromUtf8(cupsLastErrorString());
  if (response && status <= IPP_STATUS_OK_CONFLICTING) return true;
  if (!connectToScheduler()) return fail(problem, lostOnTheWayText());
  return fail(problem, refusedText(printerName, reason));
}

}  // namespace

void paintSheet(QPainter& painter, QSizeF area, const Drawing& drawing, QWidget* client) {
  const QRectF region(kSheetRegion);
  const double scale = std::min(area.width() / region.width(), area.height() / region.height());
  painter.save();
  painter.translate((area.width() - region.width() * scale) / 2,
                    (area.height() - region.height() * scale) / 2);
  painter.scale(scale, scale);
  painter.translate(-region.topLeft());
  painter.setClipRect(region);
  replayDrawing(painter, drawing);
  if (client != nullptr) {
    const QList<QWidget*> children = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
      if (!child->isVisible() || !child->geometry().intersects(kSheetRegion)) continue;
      child->render(&painter, child->pos(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
  }
  painter.restore();
}

bool SystemSheetPrinter::ready(QString* problem) {
  const Connection http = connectToScheduler();
  if (!http) return fail(problem, unreachableText());
  return !defaultPrinterName(http.get(), problem).isEmpty();
}

bool SystemSheetPrinter::printSheet(const Drawing& drawing, QWidget* client, QString* problem) {
  const Connection http = connectToScheduler();
  if (!http) return fail(problem, unreachableText());
  const QString printerName = defaultPrinterName(http.get(), problem);
  if (printerName.isEmpty()) return false;

  // Qt's printer only lends the page: its size, margins and resolution.
  // Painting on it would send a job of its own, one that Qt reports as sent
  // even when the scheduler never took it.
  const QPrinterInfo target = QPrinterInfo::printerInfo(printerName);
  QPrinter printer(target, QPrinter::HighResolution);
  const QPageLayout layout = sheetPageLayout(printer, target);
  QTemporaryFile sheet;
  if (!sheet.open()) return fail(problem, notWrittenText(sheet.errorString()));
  if (!writeSheet(sheet, layout, printer.resolution(), documentName_, drawing, client)) {
    return fail(problem, notWrittenText(sheet.errorString()));
  }
  return sendSheet(http.get(), printerName, documentName_, layout, sheet, problem);
}

}  // namespace velmora
