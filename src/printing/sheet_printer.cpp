#include "printing/sheet_printer.h"

#include <QList>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>

#include "printing/client_drawing.h"

namespace velmora {

namespace {

QString noPrinterText() {
  return QStringLiteral(
      "No printer is set up on this computer, so nothing can be printed.\n"
      "Set up a default printer and start the run again.");
}

}  // namespace

void paintSheet(QPainter& painter, QSizeF size, const Drawing& drawing, QWidget* client) {
  const QRectF region(kSheetRegion);
  const double scale = std::min(size.width() / region.width(), size.height() / region.height());
  painter.save();
  painter.translate((size.width() - region.width() * scale) / 2,
                    (size.height() - region.height() * scale) / 2);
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
  if (!QPrinterInfo::defaultPrinter().isNull()) return true;
  if (problem != nullptr) *problem = noPrinterText();
  return false;
}

bool SystemSheetPrinter::printSheet(const Drawing& drawing, QWidget* client) {
  const QPrinterInfo target = QPrinterInfo::defaultPrinter();
  if (target.isNull()) return false;
  QPrinter printer(target, QPrinter::HighResolution);
  printer.setDocName(documentName_);
  printer.setPageOrientation(kSheetRegion.width() >= kSheetRegion.height() ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
  paintSheet(painter, area.size(), drawing, client);
  return painter.end();
}

}  // namespace velmora
