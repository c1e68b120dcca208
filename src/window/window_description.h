// The window description as data: every control with its kind, text, place,
// colours, length limit and state at start, and the menu tree. The window is
// built from these two tables (window_description.cpp).
#pragma once

#include <span>
#include <variant>

#include "window/controls.h"

class QAction;
class QMenu;

namespace velmora {

class Velmora;

// 0xRRGGBB, or kNoColour: the window's background (or the text colour).
inline constexpr int kNoColour = -1;

enum class Page { Main, Properties, Info, Other };

using ControlMember = std::variant<QLabel * Velmora::*, TextBox * Velmora::*, CheckBox * Velmora::*,
                                   CommandButton * Velmora::*, PictureBox * Velmora::*>;
using ClickHandler = void (Velmora::*)();
using KeyHandler = void (Velmora::*)(int, int);

struct ControlDescription {
  ControlMember member;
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
  ClickHandler click;  // buttons and check boxes: Click; Text1: Change
  KeyHandler keyUp;    // text boxes
  KeyHandler keyDown;  // Command1, Text6
};

struct MenuDescription {
  std::variant<QMenu * Velmora::*, QAction * Velmora::*> member;
  const char* parent;  // nullptr: on the bar
  const char* name;
  const char* text;
  bool checkable;
  bool ticked;
  ClickHandler click;
};

std::span<const ControlDescription> windowControls();
std::span<const MenuDescription> windowMenus();
// The tab order, by control name.
std::span<const char* const> windowTabOrder();

}  // namespace velmora
