// Helpers shared by the GUI test programs.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gtest_qstring.h"
#include "gtest_qt_objects.h"
#include "window/velmora.h"
#include "window_controls.h"

class QLineEdit;
class QWidget;

namespace velmora::test {

// Drops the offscreen platform's "This plugin does not support …" warnings
// and passes every other message on.
void installQuietMessageHandler();

// The real window, except that ending the program is recorded instead of
// ending the test program.
class TestWindow : public Velmora {
 public:
  void endProgram() override {
    ++endProgramCalls;
    if (onEndProgram) onEndProgram();
  }
  int endProgramCalls = 0;
  RunSettings& mainPageSettings() { return settings_; }
  // Runs where the program would have ended (a test may stop a run there,
  // as the end of the program would).
  std::function<void()> onEndProgram;
};

// The controls of a window as a test reaches them: a control the window
// lacks fails the test.
class TestWindowControls : public WindowControls {
 protected:
  void reportMissingControl(const std::string& what) const override;
};

// The controls of a window handed to code outside a fixture (free functions,
// the lambdas of test cases).
class ControlsOf final : public TestWindowControls {
 public:
  explicit ControlsOf(const Velmora& window) : window_(window) {}

 protected:
  const QObject& controlsWindow() const override { return window_; }

 private:
  const Velmora& window_;
};

inline ControlsOf controlsOf(const Velmora& window) { return ControlsOf(window); }

// A fresh window, shown and activated, so that applyStartUpValues has run as at
// start-up. A test reaches its controls through the look-ups it inherits
// (sizeBox(), createButton(), …).
class WindowTest : public ::testing::Test, public TestWindowControls {
 protected:
  void SetUp() override;
  void TearDown() override;
  TestWindow& w() { return *window_; }
  const QObject& controlsWindow() const override { return *window_; }

  // Empties the box (as select-all and delete, each key released) and types
  // the text key by key, every key pressed and released.
  void retype(QLineEdit* box, const QString& text);
  // Types into the box without emptying it first.
  void type(QLineEdit* box, const QString& text);
  // Presses and releases one key in the box.
  void key(QWidget* target, Qt::Key key);

  // What a user does without aiming at a widget: keys go to whatever has the
  // keyboard focus (a test fails when nothing has it), and a click goes to
  // whatever widget lies at that place of the client area, so that a lost
  // focus or a widget in the way shows.
  void typeIntoFocus(const QString& text);
  void keyIntoFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void clickClientAt(QPoint place);

 private:
  std::unique_ptr<TestWindow> window_;
};

// The controls of the two side pages, written out from the window
// description (independently of the page column of the window's table).
std::vector<QWidget*> infoPageControls(Velmora& w);
std::vector<QWidget*> propertiesPageControls(Velmora& w);

// The text of a label, box or button as a std::string, for readable failures.
std::string textOf(const QWidget* widget);

// The control has the keyboard and the style draws its focus frame, as after
// a move of the focus by the keyboard. A failure names the control that has
// the keyboard instead.
::testing::AssertionResult keyboardFocusShownOn(const QWidget* control);

// The main page is back as a run leaves it: its controls shown (the window
// itself may be hidden, once closed), the Options menu on the bar and the run
// menu gone, the title caption, nothing left of the drawing. A failure names
// what is not back.
::testing::AssertionResult mainPageIsBack(const Velmora& w);

}  // namespace velmora::test
