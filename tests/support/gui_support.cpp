/*
 * Gives the GUI tests a fresh, active window, sends it keys and clicks as a user would, and reads
 * back what it shows. SetUp() makes the window that the input helpers act on and TearDown()
 * destroys it. Input goes either to a box named by the test or to whatever has the focus or lies
 * under the click. The checks of a whole state stop at the first mismatch and say what it was.
 */
#include "gui_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QStyleOption>
#include <QTest>
#include <QtGlobal>

#include <cstdio>

namespace velmora::test {

namespace {
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Both the type and the opening words must match: a critical message with the same text still
  // goes through.
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}
}  // namespace

// To be called once per program: a second call would store quietHandler() as its own predecessor,
// and the next message passed on would recurse without end.
void installQuietMessageHandler() { previousHandler = qInstallMessageHandler(quietHandler); }

void TestWindowControls::reportMissingControl(const std::string& what) const {
  ADD_FAILURE() << what;
  // Standard output goes through a pipe under CTest, which buffers it: the
  // failure must reach the log before the program ends.
  std::fflush(stdout);
  std::fflush(stderr);
}

// A failed ASSERT here makes GoogleTest skip the test body, so no test types into a window that
// never became active.
void WindowTest::SetUp() {
  window_ = std::make_unique<TestWindow>();
  window_->show();
  window_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  ASSERT_TRUE(window_->activated);
}

void WindowTest::TearDown() { window_.reset(); }

void WindowTest::retype(QLineEdit* box, const QString& text) {
  box->setFocus();
  // Real key presses make the box emit textEdited, which clear() or setText() would not.
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);
  type(box, text);
}

void WindowTest::type(QLineEdit* box, const QString& text) {
  box->setFocus();
  QTest::keyClicks(box, text);
}

void WindowTest::key(QWidget* target, Qt::Key k) { QTest::keyClick(target, k); }

void WindowTest::typeIntoFocus(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus to type \"" << text.toStdString() << "\"";
  QTest::keyClicks(focus, text);
}

void WindowTest::keyIntoFocus(Qt::Key k, Qt::KeyboardModifiers modifiers) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "nothing has the keyboard focus for a key press";
  QTest::keyClick(focus, k, modifiers);
}

void WindowTest::clickClientAt(QPoint place) {
  QWidget* area = clientArea();
  // Null where no child lies at the place; the click then goes to the client area itself. The
  // place is in the area's coordinates, so for a child at (10, 20) a click at (30, 45) arrives at
  // (20, 25).
  QWidget* target = area->childAt(place);
  if (target == nullptr) target = area;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(area, place));
}

std::vector<QWidget*> infoPageControls(Velmora& w) {
  const ControlsOf controls(w);
  return {controls.magicSquareHeading(), controls.magicSquareText(),      controls.completeSquareHeading(),
          controls.completeSquareText(), controls.majorDiagonalCaption(), controls.minorDiagonalCaption(),
          controls.backButton(),         controls.majorDiagonalPicture(), controls.minorDiagonalPicture()};
}

std::vector<QWidget*> propertiesPageControls(Velmora& w) {
  const ControlsOf controls(w);
  return {controls.doneButton(),
          controls.fiveByFiveHeading(),
          controls.propertiesHeading(),
          controls.mainLinesBox(),
          controls.allDiagonalsBox(),
          controls.onlyMainCrossDiagonalsBox(),
          controls.allCrossDiagonalsBox(),
          controls.onlyMainCrossLinesBox(),
          controls.allCrossLinesBox(),
          controls.onlyMainScatteredCrossDiagonalsBox(),
          controls.allScatteredCrossDiagonalsBox(),
          controls.onlyMainScatteredCrossLinesBox(),
          controls.allScatteredCrossLinesBox(),
          controls.crossDiagonalsPicture(),
          controls.scatteredCrossLinesPicture(),
          controls.scatteredCrossDiagonalsPicture(),
          controls.crossLinesPicture()};
}

::testing::AssertionResult keyboardFocusShownOn(const QWidget* control) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus != control) {
    return ::testing::AssertionFailure() << "the keyboard is on " << ::testing::PrintToString(focus);
  }
  // What the style reads when it paints the control.
  QStyleOption option;
  // initFrom() takes State_KeyboardFocusChange from the window, which Qt marks when the focus
  // moves by keyboard, so a control focused by a mouse click can pass the first check and fail the
  // second.
  option.initFrom(control);
  if (!option.state.testFlag(QStyle::State_HasFocus)) {
    return ::testing::AssertionFailure() << "the style does not see the focus";
  }
  if (!option.state.testFlag(QStyle::State_KeyboardFocusChange)) {
    return ::testing::AssertionFailure() << "the focus is there, but its frame is not drawn";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult mainPageIsBack(const Velmora& w) {
  // isHidden() tells whether the button itself was hidden; isVisible() would also be false when
  // only the window is closed.
  if (controlsOf(w).createButton()->isHidden())
    return ::testing::AssertionFailure() << "the main page's controls are hidden";
  if (!controlsOf(w).optionsMenu()->menuAction()->isVisible())
    return ::testing::AssertionFailure() << "no Options menu";
  if (controlsOf(w).runMenu()->menuAction()->isVisible())
    return ::testing::AssertionFailure() << "the run menu is still there";
  if (w.windowTitle() != QStringLiteral("Velmora")) {
    return ::testing::AssertionFailure() << "the caption is " << w.windowTitle().toStdString();
  }
  if (!w.clientDrawing.drawing().empty())
    return ::testing::AssertionFailure() << "a drawing was left on the page";
  return ::testing::AssertionSuccess();
}

// An empty result has causes that look alike: a control without text, a null widget or a widget of
// another kind. A button's text keeps the '&' of its shortcut.
std::string textOf(const QWidget* widget) {
  if (const auto* l = qobject_cast<const QLabel*>(widget)) return l->text().toStdString();
  if (const auto* e = qobject_cast<const QLineEdit*>(widget)) return e->text().toStdString();
  if (const auto* b = qobject_cast<const QAbstractButton*>(widget)) return b->text().toStdString();
  return {};
}

}  // namespace velmora::test
