#include "window/velmora.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <cstdio>
#include <cstdlib>

#include "printing/program_face.h"
#include "window/window_description.h"

namespace velmora {

Velmora::Velmora(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Velmora"));
  setWindowTitle(QStringLiteral("Velmora"));
  loadFonts();
  setFont(controlFont);
  clientArea = new ClientArea(this);
  setCentralWidget(clientArea);
  clientDrawing.showOn(clientArea);
  buildControls();
  buildMenus();
  loadPictures();
  static_assert(page::kSheetWidth == kClientWidth, "a sheet shows the whole width of the client area");
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  // The window is no stop of the tab order and a click on the drawing does
  // not take the keyboard from a control; a run gives the window the focus
  // itself.
  setFocusPolicy(Qt::NoFocus);
  firstSpareBox->setFocus(Qt::OtherFocusReason);
}

Velmora::~Velmora() = default;

void Velmora::loadFonts() {
  controlFont = QFont(programFaceFamily());
  controlFont.setPointSizeF(8.25);
}

bool Velmora::event(QEvent* e) {
  const bool handled = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate && !activated) {
    activated = true;
    applyStartUpValues();
  }
  return handled;
}

void Velmora::closeEvent(QCloseEvent* e) {
  bool keepOpen = false;
  windowClosing(keepOpen);
  if (keepOpen) {
    e->ignore();
    return;
  }
  e->accept();
}

void Velmora::keyPressEvent(QKeyEvent* e) {
  // The window's own keys are those typed while no control has the
  // keyboard. A key that a control passes on unused (Q on the Create button)
  // belongs to that control, whose own handler has had it.
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus == this) windowKeyPressed(static_cast<Qt::Key>(e->key()), e->modifiers());
  QMainWindow::keyPressEvent(e);
}

bool Velmora::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(e);
    // A held key repeats its presses; it is released once, when let go.
    const auto handler = key->isAutoRepeat() ? nullptr : keyUpHandlers_.value(watched, nullptr);
    if (handler != nullptr) {
      (this->*handler)(static_cast<Qt::Key>(key->key()), key->modifiers());
    }
  } else if (e->type() == QEvent::KeyPress) {
    if (const auto handler = keyDownHandlers_.value(watched, nullptr)) {
      const auto* key = static_cast<QKeyEvent*>(e);
      (this->*handler)(static_cast<Qt::Key>(key->key()), key->modifiers());
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

bool Velmora::focusNextPrevChild(bool next) {
  // A run's screen has no control to move to: the open answer box keeps the
  // keyboard, and otherwise the window keeps it for the Q key. The boxes that
  // belong to no page would swallow the keys unseen.
  if (batchRun_.active() || practice_.active()) return true;
  return QMainWindow::focusNextPrevChild(next);
}

void Velmora::applyStartUpValues() {
  settings_.difficultyLevel = DifficultyLevel::Challenging;
  settings_.mainLinesProperty = true;
  settings_.allDiagonalsProperty = false;
  settings_.crossDiagonalsProperty = PropertyLevel::Off;
  settings_.crossLinesProperty = PropertyLevel::Off;
  settings_.scatteredCrossDiagonalsProperty = PropertyLevel::Off;
  settings_.scatteredCrossLinesProperty = PropertyLevel::Off;
  settings_.highlightAnswers = true;
  runMenu->menuAction()->setVisible(false);
  maximiseWindow();
  settings_.squareSize = 5;
  settings_.startNumber = 1;
  settings_.numberStep = 1;
  engine_.seedRandom(timeOfDaySeed());
  settings_.printMode = PrintMode::Both;
}

void Velmora::maximiseWindow() {
  if (windowState().testFlag(Qt::WindowMaximized)) return;
  setWindowState(windowState() | Qt::WindowMaximized);
}

void Velmora::windowClosing(bool& /*keepOpen*/) { endProgram(); }

void Velmora::windowDestroyed() { endProgram(); }

void Velmora::quitChosen() { endProgram(); }

void Velmora::endProgram() {
  // Ends the process where it stands: a run waiting at an event point is
  // inside a nested event loop several handlers deep, and nothing of it may
  // continue (no further square, no sheet sent). Nothing is saved, so there
  // is nothing to unwind.
  std::fflush(nullptr);
  std::_Exit(0);
}

void Velmora::letEventsRun() {
  if (eventSlice.due()) QCoreApplication::processEvents();
}

RandomStartInputs Velmora::randomStartInputs() const {
  return {randomStartBox->isChecked(), randomStartCountBox->text().toStdString()};
}

}  // namespace velmora
