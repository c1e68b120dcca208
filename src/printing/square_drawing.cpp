// Drawing a square on the client area, and sending the drawing to the
// printer as one sheet.
#include <QMessageBox>
#include <QPainter>

#include "window/velmora.h"

namespace velmora {

DrawingSurface& Velmora::drawingSurface() {
  clientDrawing.showOn(clientArea);
  return clientDrawing;
}

void Velmora::paintClientArea(QPainter& painter) { replayDrawing(painter, clientDrawing.drawing()); }

void Velmora::clearDrawing() { drawingSurface().clearDrawing(); }

void Velmora::showsquare() {
  layout::showsquare(*this, pageLayout, drawingSurface(), [this] { printPage(); });
}

SheetPrinter& Velmora::sheetPrinter() {
  if (sheetPrinter_ != nullptr) return *sheetPrinter_;
  if (!systemPrinter_) systemPrinter_ = std::make_unique<SystemSheetPrinter>();
  return *systemPrinter_;
}

void Velmora::printPage() {
  maximiseWindow();
  // After one refused sheet nothing more is sent: the run ends as stopped at
  // its next step, and the user has been told once.
  if (!sheetRefused && !sheetPrinter().printSheet(clientDrawing.drawing(), clientArea, nullptr)) {
    sheetRefused = true;
    runState = RunState::Stop;
    QString problem;
    if (sheetPrinter().ready(&problem)) problem = QStringLiteral("The printer did not accept the sheet.");
    tellUser(problem);
  }
  clearDrawing();
}

void Velmora::tellUser(const QString& text) {
  if (messageHook) {
    messageHook(text);
  } else {
    QMessageBox::warning(this, QStringLiteral("Velmora"), text);
  }
}

}  // namespace velmora
