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
  layout::showsquare(*this, pageLayout, drawingSurface(), [this] { sendSheet(); });
}

SheetPrinter& Velmora::sheetPrinter() {
  if (sheetPrinter_ != nullptr) return *sheetPrinter_;
  if (!systemPrinter_) systemPrinter_ = std::make_unique<SystemSheetPrinter>();
  return *systemPrinter_;
}

void Velmora::printPage() {
  maximiseWindow();
  // After one refused sheet nothing more is sent: the run ends as stopped at
  // its next step, and the user is told once, when it has ended.
  if (!sheetRefused) {
    sheetsSent += 1;
    QString problem;
    if (!sheetPrinter().printSheet(clientDrawing.drawing(), clientArea, &problem)) {
      sheetRefused = true;
      runState = RunState::Stop;
      if (problem.isEmpty()) problem = QStringLiteral("The printer did not accept the sheet.");
      runEndMessage =
          QStringLiteral("Sheet %1 of %2 could not be printed. %3\nThe rest of the run was stopped.")
              .arg(sheetsSent)
              .arg(sheetsOfRun)
              .arg(problem);
    }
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
