// The window description as data: every control with its kind, text, place,
// colours, length limit and state at start, and the menu tree. The window is
// built from these two tables (window_description.cpp).
#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "window/controls.h"

class QAction;
class QMenu;

namespace velmora {

class Velmora;

// The window's controls and menus are named for what they are; the name
// column holds the names they have in the description of the window (each
// widget's objectName), so the two can be matched.

// 0xRRGGBB, or kNoColour: the window's background (or the text colour).
inline constexpr int kNoColour = -1;

// The client area in the normal (not maximised) state; a sheet shows its
// whole width.
inline constexpr int kClientWidth = 792;
inline constexpr int kClientHeight = 403;

enum class Page { Main, Properties, Info, Other };

using ControlMember = std::variant<QLabel * Velmora::*, TextBox * Velmora::*, CheckBox * Velmora::*,
                                   CommandButton * Velmora::*, PictureBox * Velmora::*>;
using ClickHandler = void (Velmora::*)();
using KeyHandler = void (Velmora::*)(Qt::Key, Qt::KeyboardModifiers);

struct ControlDescription {
  ControlMember member;
  const char* memberName;  // the member's name in code (sizeBox)
  const char* name;
  const char* text;
  int x, y, w, h;
  int colour;
  int textColour;
  int maxLength;  // characters the user can type; 0: no limit
  bool visible;
  bool enabled;
  bool ticked;
  Page page;
  // Disabled while its page is hidden, enabled again when it is shown.
  bool disabledOffPage;
  int tabStop;         // its place in the tab order, from 1; 0: none
  ClickHandler click;  // buttons and check boxes: a click; text boxes: a change of the text
  KeyHandler keyUp;    // text boxes
  KeyHandler keyDown;  // the create button and the answer box
};

// How a menu item shows a check mark: none; a tick that only its handlers
// set and clear (the size menu, whose "Larger Size" is ticked by the size and
// does nothing when chosen); or one item of a radio group, the items of the
// same menu with this kind, exactly one of them ticked.
enum class MenuMark { None, Tick, Radio };

struct MenuDescription {
  std::variant<QMenu * Velmora::*, QAction * Velmora::*> member;
  const char* memberName;   // the member's name in code (quitItem)
  QMenu* Velmora::*parent;  // nullptr: on the bar
  const char* name;
  const char* text;
  MenuMark mark;
  bool ticked;
  ClickHandler click;
};

std::span<const ControlDescription> windowControls();
std::span<const MenuDescription> windowMenus();
// The rows of the tab order, in its order.
std::vector<const ControlDescription*> windowTabOrder();
// The object name of the control, menu or item that the window keeps under a
// member name (sizeBox, quitItem); nullptr when it keeps none. Tests and
// benchmarks find the window's controls so, by the names the code gives them.
const char* objectNameOf(std::string_view memberName);

}  // namespace velmora
