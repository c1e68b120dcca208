// What the window offers the two runs: its event points, caption, pages,
// drawing, sheet printer, messages and the practice answer box.
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPainter>

#include "window/velmora.h"

namespace velmora {

void Velmora::letPendingEventsRun() {
  eventSlice.restart();
  letEventsRun();
}

void Velmora::waitForEvents(bool sleep) {
  QCoreApplication::processEvents(sleep ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents);
}

void Velmora::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

RunSettings Velmora::readRunSettings() {
  fillPageBox->setVisible(false);
  readShapeOptions();
  clampRandomStartCount();
  normaliseInputBoxes();
  showMagicTotalAndLastNumber();
  return settings_;
}

void Velmora::showRunScreen() {
  hideMainPage(MainPageForm::BatchRun);
  showRunMenu(RunMenuForm::Printing);
  eventSlice.restart();
}

void Velmora::showMainPageAfterRun() { showMainPage(MainPageForm::BatchRun); }

void Velmora::keepMainPage() {
  fillPageBox->setVisible(true);
  // The main page follows the corrected inputs, as after typing them: the
  // fit test disables the practice button and shows "(Larger than Page)".
  layoutUpdate();
}

void Velmora::showPracticeScreen() {
  hideMainPage(MainPageForm::Practice);
  showRunMenu(RunMenuForm::Practice);
  eventSlice.restart();
}

void Velmora::showMainPageAfterPractice() { showMainPage(MainPageForm::Practice); }

void Velmora::refreshWindow() {
  maximiseWindow();
  show();
  raise();
  activateWindow();
  repaint();
}

void Velmora::paintClientArea(QPainter& painter) { replayDrawing(painter, clientDrawing.drawing()); }

void Velmora::clearDrawing() { clientDrawing.clearDrawing(); }

SheetPrinter& Velmora::sheetPrinter() {
  if (sheetPrinter_ != nullptr) return *sheetPrinter_;
  if (!systemPrinter_) systemPrinter_ = std::make_unique<SystemSheetPrinter>();
  return *systemPrinter_;
}

SheetPrinter::WaitPoint Velmora::printerWaitPoint() {
  return [this] {
    // The print system's answer wakes the loop; until then it sleeps.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return runState_ == RunState::Stop;
  };
}

PrintOutcome Velmora::chooseRunPrinter(std::string* problem) {
  QString text;
  const PrintOutcome outcome = sheetPrinter().chooseRunPrinter(printerWaitPoint(), &text);
  if (problem != nullptr) *problem = text.toStdString();
  return outcome;
}

PrintOutcome Velmora::printSheet(std::string* problem) {
  QString text;
  const PrintOutcome outcome =
      sheetPrinter().printSheet(clientDrawing.drawing(), clientArea, printerWaitPoint(), &text);
  if (problem != nullptr) *problem = text.toStdString();
  return outcome;
}

void Velmora::tellUser(const QString& text) {
  if (messageHook) {
    messageHook(text);
    return;
  }
  // The box blocks no window: a window blocked by a modal box never hears
  // its close button, and closing must end the program at any time. One box
  // is enough; a new message takes the place of the one still open.
  if (messageBox_.isNull()) {
    messageBox_ =
        new QMessageBox(QMessageBox::Warning, QStringLiteral("Velmora"), text, QMessageBox::Ok, this);
    messageBox_->setObjectName(QStringLiteral("messageBox"));
    messageBox_->setWindowModality(Qt::NonModal);
    messageBox_->setAttribute(Qt::WA_DeleteOnClose);
  } else {
    messageBox_->setText(text);
  }
  messageBox_->show();
  messageBox_->raise();
  messageBox_->activateWindow();
}

void Velmora::sizeAnswerBox(int width, int height, int maxChars) {
  answerBox->resize(width, height);
  answerBox->setMaxChars(maxChars);
}

void Velmora::setAnswerBoxMaxChars(int maxChars) { answerBox->setMaxChars(maxChars); }

void Velmora::openAnswerBox(int x, int y) {
  answerBox->setText(QString());
  answerBox->move(x, y);
  answerBox->setVisible(true);
  answerBox->setEnabled(true);
  answerBox->setFocus(Qt::MouseFocusReason);
}

void Velmora::closeAnswerBox() {
  // The keyboard goes back to the window, where Q ends practice, rather
  // than on along the tab order to a box of no page.
  if (answerBox->hasFocus()) focusRunScreen();
  answerBox->setEnabled(false);
  answerBox->setVisible(false);
}

std::string Velmora::answerBoxText() const { return answerBox->text().toStdString(); }

void Velmora::clearAnswerBox() { answerBox->setText(QString()); }

}  // namespace velmora
