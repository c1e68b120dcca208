// The window at start-up against its description: the builder walked row by
// row through the control and menu tables it is built from, a short table of
// the values that matter most written out independently of those tables, the
// pages, the tab order and the focus.
#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/windowless_engine.h"
#include "gui_support.h"
#include "printing/drawing_font.h"
#include "window/window_description.h"

namespace velmora::test {
namespace {

// Colours in the tables are 0xRRGGBB, so 0xFF8000 becomes red 255, green 128, blue 0. The negative
// values with a special meaning must be sorted out before the call, as the masks would turn -1
// into white.
QColor rgb(int c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

using WindowDescriptionTest = WindowTest;

// The widget the window keeps for a row, and whether it is of the row's kind.
struct BuiltControl {
  // Null when the window has not built the row, in which case ofItsKind is false too.
  QWidget* widget;
  bool ofItsKind;
};

// A control of one of the table's kinds, as the tests look it up.
using DescribedControl = std::variant<ControlLookup<QLabel>, ControlLookup<TextBox>, ControlLookup<CheckBox>,
                                      ControlLookup<CommandButton>, ControlLookup<PictureBox>>;

// The lookups return different widget classes. The stated return type makes every alternative of
// the variant yield a plain QWidget*, as std::visit needs one common type.
QWidget* lookedUp(const WindowControls& controls, const DescribedControl& control) {
  return std::visit([&controls](auto lookup) -> QWidget* { return (controls.*lookup)(); }, control);
}

// Used only to name the control in failure messages.
std::string controlName(const WindowControls& controls, const DescribedControl& control) {
  return lookedUp(controls, control)->objectName().toStdString();
}

// A row stores a pointer to the window's data member, and the alternative in the variant carries
// the class of that member. The lambda is therefore compiled once per class and can check the
// object against the class its own row asks for.
BuiltControl builtControl(Velmora& w, const ControlDescription& d) {
  return std::visit(
      [&w](auto member) {
        QWidget* widget = w.*member;
        using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(w.*member)>>;
        // w.*member is a reference to a pointer; with both stripped, Kind is the widget class.
        // qobject_cast asks the object itself and returns null for a null pointer or another
        // class.
        return BuiltControl{widget, qobject_cast<Kind*>(widget) != nullptr};
      },
      d.member);
}

// The comparison goes in both directions: from each row to its control, then from the children of
// the client area back to the rows, and last from a list of lookups written out here. A control
// without a row or a row without a control fails in one of them.
TEST_F(WindowDescriptionTest, EveryControlRowIsBuiltAsItsRowSays) {
  // Collected on the way through the rows, then used to recognise the children of the client area
  // and to count the rows at the end.
  std::set<std::string> names;
  for (const ControlDescription& d : windowControls()) {
    SCOPED_TRACE(d.name);
    EXPECT_TRUE(names.insert(d.name).second) << "two rows of one name";
    const BuiltControl built = builtControl(w(), d);
    QWidget* c = built.widget;
    // Stops the test before the checks below use the pointer.
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(built.ofItsKind);
    EXPECT_EQ(c->objectName().toStdString(), d.name);
    EXPECT_EQ(c->parentWidget(), clientArea());
    // The position is relative to the parent, so it means what the row says only because the
    // parent was checked to be the client area.
    EXPECT_EQ(c->geometry(), QRect(d.x, d.y, d.w, d.h));
    EXPECT_EQ(textOf(c), d.text);
    // isHidden() is the control's own flag. isVisible() would also depend on the window and so
    // could not be compared with the row.
    EXPECT_EQ(!c->isHidden(), d.visible);
    EXPECT_EQ(c->isEnabled(), d.enabled);
    const QPalette& palette = c->palette();
    // Three cases: kNoColour means no fill at all, a value from 0 up is an RGB colour, and another
    // negative value takes the Base colour of the application's palette for this widget.
    if (d.colour == kNoColour) {
      EXPECT_FALSE(c->autoFillBackground()) << "the window's background shows through";
    } else {
      // Without this flag Qt leaves the background to the parent, and a colour set in the palette
      // alone would not be painted.
      EXPECT_TRUE(c->autoFillBackground());
      // Any other negative value stands for the platform's window colour.
      const QColor background =
          d.colour >= 0 ? rgb(d.colour) : QApplication::palette(c).color(QPalette::Base);
      // Widget classes use different palette roles for their background, so the role is asked of
      // the control and not fixed here.
      EXPECT_EQ(palette.color(c->backgroundRole()), background);
    }
    // Without a text colour of its own, the control must have the application's default. It is
    // read for the control's current colour group, because a disabled control has another default
    // than an enabled one.
    const QColor text = d.textColour == kNoColour
                            ? QApplication::palette(c).color(palette.currentColorGroup(), c->foregroundRole())
                            : rgb(d.textColour);
    EXPECT_EQ(palette.color(c->foregroundRole()), text);
    // The limit and the tick below exist for one kind of control each. For the other kinds the row
    // must hold 0 or false, so that a value entered in the wrong row is noticed.
    if (auto* box = qobject_cast<TextBox*>(c)) {
      EXPECT_EQ(box->maxChars(), d.maxLength);
    } else {
      EXPECT_EQ(d.maxLength, 0) << "a length limit on a control that takes no typing";
    }
    if (auto* check = qobject_cast<CheckBox*>(c)) {
      EXPECT_EQ(check->isChecked(), d.ticked);
    } else {
      EXPECT_FALSE(d.ticked) << "a tick on a control that has none";
    }
  }
  // The client area holds the rows' controls and nothing else.
  for (QWidget* child : clientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_EQ(names.count(child->objectName().toStdString()), 1u) << child->objectName().toStdString();
  }
  // Every control of the description has its row.
  using C = WindowControls;
  // Each entry is a lookup function of WindowControls, whereas the rows point to data members of
  // the window. A new control needs an entry here as well as a row, or the count at the end no
  // longer matches.
  const DescribedControl described[] = {&C::randomStartCountLabel,
                                        &C::randomStartCountBox,
                                        &C::randomStartBox,
                                        &C::sizeLabel,
                                        &C::sizeBox,
                                        &C::printCountLabel,
                                        &C::printCountBox,
                                        &C::fillPageBox,
                                        &C::startNumberLabel,
                                        &C::startNumberBox,
                                        &C::createButton,
                                        &C::distanceLabel,
                                        &C::distanceBox,
                                        &C::lastNumberLabel,
                                        &C::countingQuestionLabel,
                                        &C::fundamentalSquaresLabel,
                                        &C::shiftedSquaresLabel,
                                        &C::rotatedSquaresLabel,
                                        &C::completeSquaresCountLabel,
                                        &C::blankCountLabel,
                                        &C::blankCountBox,
                                        &C::infoButton,
                                        &C::magicTotalLabel,
                                        &C::practiceButton,
                                        &C::largerThanPageLabel,
                                        &C::propertiesHeading,
                                        &C::mainLinesBox,
                                        &C::allDiagonalsBox,
                                        &C::doneButton,
                                        &C::fiveByFiveHeading,
                                        &C::onlyMainCrossDiagonalsBox,
                                        &C::allCrossDiagonalsBox,
                                        &C::onlyMainCrossLinesBox,
                                        &C::allCrossLinesBox,
                                        &C::onlyMainScatteredCrossDiagonalsBox,
                                        &C::allScatteredCrossDiagonalsBox,
                                        &C::onlyMainScatteredCrossLinesBox,
                                        &C::allScatteredCrossLinesBox,
                                        &C::crossDiagonalsPicture,
                                        &C::crossLinesPicture,
                                        &C::scatteredCrossDiagonalsPicture,
                                        &C::scatteredCrossLinesPicture,
                                        &C::magicSquareHeading,
                                        &C::magicSquareText,
                                        &C::completeSquareHeading,
                                        &C::completeSquareText,
                                        &C::backButton,
                                        &C::majorDiagonalCaption,
                                        &C::minorDiagonalCaption,
                                        &C::majorDiagonalPicture,
                                        &C::minorDiagonalPicture,
                                        &C::answerBox,
                                        &C::firstSpareBox,
                                        &C::secondSpareBox};
  for (const DescribedControl& control : described) {
    QWidget* widget = lookedUp(*this, control);
    // Exactly one row must lead to the widget: 0 means the row is missing, and 2 means that two
    // rows name the same member.
    EXPECT_EQ(std::count_if(windowControls().begin(), windowControls().end(),
                            [this, widget](const ControlDescription& d) {
                              // The two kinds of member pointer cannot be compared with each
                              // other, so the widgets they lead to are.
                              return builtControl(w(), d).widget == widget;
                            }),
              1)
        << controlName(*this, control);
  }
  // With one row found for each entry above, equal counts leave no row that the list does not
  // cover.
  EXPECT_EQ(names.size(), std::size(described));
}

// Shows the page of the rows of `page` as the user opens it.
void openPage(TestWindow& w, Page page) {
  // Must be called with the main page open, as the info button and the properties item can be used
  // only from there. For Page::Main it does nothing.
  if (page == Page::Info) QTest::mouseClick(controlsOf(w).infoButton(), Qt::LeftButton);
  if (page == Page::Properties) controlsOf(w).choosePropertiesItem()->trigger();
}

// A page shows the rows of its column (those shown at start, on the main
// page) and, of the others, only the two spare boxes.
void expectPageOfTheRows(TestWindow& w, Page page) {
  for (const ControlDescription& d : windowControls()) {
    QWidget* c = builtControl(w, d).widget;
    // On its own side page a row must show even if its visible flag is false, as that flag tells
    // only the state at start-up. On the main page the flag decides, so "(Larger than Page)" stays
    // hidden there. Rows of other pages must be hidden, except visible ones of Page::Other.
    const bool shown = d.page == page ? page != Page::Main || d.visible : d.page == Page::Other && d.visible;
    // isVisibleTo() tells whether the control would show if the client area did, so the result
    // does not depend on the window being on screen.
    EXPECT_EQ(c->isVisibleTo(controlsOf(w).clientArea()), shown) << d.name;
  }
}

// Every side page is left by its own button before the next one opens. The main page is checked
// after each return, which catches controls that a page leaves behind or fails to bring back.
TEST_F(WindowDescriptionTest, EveryControlShowsOnThePageOfItsRow) {
  expectPageOfTheRows(w(), Page::Main);
  openPage(w(), Page::Info);
  expectPageOfTheRows(w(), Page::Info);
  QTest::mouseClick(backButton(), Qt::LeftButton);
  expectPageOfTheRows(w(), Page::Main);
  openPage(w(), Page::Properties);
  expectPageOfTheRows(w(), Page::Properties);
  QTest::mouseClick(doneButton(), Qt::LeftButton);
  expectPageOfTheRows(w(), Page::Main);
}

enum class Kind { Label, TextBox, CheckBox, Button, Picture };

// There is no default case, so a compiler that checks enum switches can point out a kind added
// without a line here. The return after the switch covers values outside the enum.
bool isOfKind(const QWidget* c, Kind kind) {
  switch (kind) {
    case Kind::Label:
      return qobject_cast<const QLabel*>(c) != nullptr;
    case Kind::TextBox:
      return qobject_cast<const TextBox*>(c) != nullptr;
    case Kind::CheckBox:
      return qobject_cast<const CheckBox*>(c) != nullptr;
    case Kind::Button:
      return qobject_cast<const CommandButton*>(c) != nullptr;
    case Kind::Picture:
      return qobject_cast<const PictureBox*>(c) != nullptr;
  }
  return false;
}

// Written out from the window description, independently of the table the
// window is built from, for the rows whose values matter most: a wrong value
// in the table itself fails here. -1: the window's background or text colour.
struct KeyControl {
  // Found through its lookup function and not through a row of the table, so an error in the table
  // cannot hide itself.
  DescribedControl control;
  Kind kind;
  const char* text;
  int x, y, w, h;
  int colour, textColour;
  // Compared only for text boxes, as ticked is only for check boxes; the other rows hold 0 and
  // false there just to fill the columns.
  int maxLength;
  bool visible, enabled, ticked;
};

constexpr int N = -1;
using C = WindowControls;

// clang-format off
const KeyControl kKeyControls[] = {
  {&C::createButton,            Kind::Button,   "Create \"Complete\" Magic Square(s)",      272, 128, 113, 49, N,        N,        0, true,  true,  false},
  {&C::practiceButton,          Kind::Button,   "Practice Solving Squares",                 208, 312, 121, 33, N,        N,        0, true,  true,  false},
  {&C::randomStartCountBox,     Kind::TextBox,  "10",                                       256, 24,  33,  19, N,        N,        9, true,  true,  false},
  {&C::sizeBox,                 Kind::TextBox,  "5",                                        400, 56,  33,  19, N,        N,        6, true,  true,  false},
  {&C::printCountBox,           Kind::TextBox,  "25",                                       376, 88,  33,  19, N,        N,        0, true,  true,  false},
  {&C::fillPageBox,             Kind::CheckBox, "Fill Page",                                448, 88,  81,  17, 0xFF8000, N,        0, true,  true,  true},
  {&C::fundamentalSquaresLabel, Kind::Label,    "There are 576 fundamental squares.",       400, 144, 353, 17, 0xFFFFFF, 0x000000, 0, true,  true,  false},
  {&C::magicTotalLabel,         Kind::Label,    "Magic Total = 65",                         400, 272, 137, 17, 0x00FF00, N,        0, true,  true,  false},
  {&C::largerThanPageLabel,     Kind::Label,    "(Larger than Page)",                       208, 352, 121, 17, N,        0x0000FF, 0, false, true,  false},
  {&C::mainLinesBox,            Kind::CheckBox, "Include Main Diagonals and Lines",         16,  48,  121, 25, 0x00FF00, N,        0, false, true,  true},
  {&C::fiveByFiveHeading,       Kind::Label,    "Properties for \"5 by 5\" Magic Squares:", 16,  192, 185, 17, 0xFF00FF, N,        0, false, true,  false},
  {&C::crossDiagonalsPicture,   Kind::Picture,  "",                                         8,   352, 129, 97, N,        N,        0, false, true,  false},
  {&C::majorDiagonalCaption,    Kind::Label,    "         Major Diagonal",                  224, 184, 121, 17, 0x00FF00, N,        0, false, true,  false},
  {&C::backButton,              Kind::Button,   "Back to Main Page",                        224, 128, 121, 33, N,        N,        0, false, false, false},
  {&C::majorDiagonalPicture,    Kind::Picture,  "",                                         224, 216, 129, 97, 0xFFFFFF, N,        0, false, true,  false},
  {&C::answerBox,               Kind::TextBox,  "",                                         208, 8,   25,  19, N,        N,        3, false, false, false},
  {&C::firstSpareBox,           Kind::TextBox,  "",                                         824, 8,   25,  19, N,        N,        0, true,  true,  false},
  {&C::secondSpareBox,          Kind::TextBox,  "",                                         848, 8,   25,  19, N,        N,        0, true,  true,  false},
};
// clang-format on

TEST_F(WindowDescriptionTest, KeyControlsHaveTheirDescribedValues) {
  // The same properties as in the row test, but against numbers from this file. That test only
  // proves that window and table agree, and a wrong value in the table would pass it.
  for (const KeyControl& k : kKeyControls) {
    SCOPED_TRACE(controlName(*this, k.control));
    QWidget* c = lookedUp(*this, k.control);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(isOfKind(c, k.kind));
    EXPECT_EQ(c->geometry(), QRect(k.x, k.y, k.w, k.h));
    EXPECT_EQ(textOf(c), k.text);
    EXPECT_EQ(!c->isHidden(), k.visible);
    EXPECT_EQ(c->isEnabled(), k.enabled);
    // For the background, N is a claim of its own: the control must not fill it. For the text
    // colour below, N just skips the check.
    if (k.colour == N) {
      EXPECT_FALSE(c->autoFillBackground());
    } else {
      EXPECT_TRUE(c->autoFillBackground());
      EXPECT_EQ(c->palette().color(c->backgroundRole()), rgb(k.colour));
    }
    if (k.textColour != N) {
      EXPECT_EQ(c->palette().color(c->foregroundRole()), rgb(k.textColour));
    }
    if (auto* box = qobject_cast<TextBox*>(c)) {
      EXPECT_EQ(box->maxChars(), k.maxLength);
    }
    if (auto* check = qobject_cast<CheckBox*>(c)) {
      EXPECT_EQ(check->isChecked(), k.ticked);
    }
  }
}

// The double space after the comma and the space at the end belong to the text. Trimming or
// joining spaces would change the length of 555 and fail here.
TEST_F(WindowDescriptionTest, LongInformationTextIsWhole) {
  const std::string text = completeSquareText()->text().toStdString();
  EXPECT_EQ(text.size(), 555u);
  EXPECT_NE(text.find("creates),  has"), std::string::npos);
  EXPECT_EQ(text.back(), ' ');
  EXPECT_EQ(completeSquareText()->geometry(), QRect(8, 152, 193, 201));
  // Its page has not been opened yet, so the label is built and placed but hidden.
  EXPECT_TRUE(completeSquareText()->isHidden());
}

TEST_F(WindowDescriptionTest, OnlyFillPageAndTheMainLinesAreTickedAtStart) {
  EXPECT_FALSE(randomStartBox()->isChecked());
  EXPECT_TRUE(fillPageBox()->isChecked());
  EXPECT_TRUE(mainLinesBox()->isChecked());
  // The nine remaining property boxes; together with the three above, these are the check boxes of
  // both pages.
  for (CheckBox* c :
       {allDiagonalsBox(), onlyMainCrossDiagonalsBox(), allCrossDiagonalsBox(), onlyMainCrossLinesBox(),
        allCrossLinesBox(), onlyMainScatteredCrossDiagonalsBox(), allScatteredCrossDiagonalsBox(),
        onlyMainScatteredCrossLinesBox(), allScatteredCrossLinesBox()}) {
    EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
  }
}

// The object the window keeps for a menu row: a menu's action, or the item.
QAction* builtMenuAction(Velmora& w, const MenuDescription& d) {
  // A row names either a menu or an item. get_if returns null for the alternative not held, which
  // sends items on to the last line.
  if (auto* menu = std::get_if<QMenu * Velmora::*>(&d.member)) {
    // A menu that was not built gives a null action, so the test can report it by name and need
    // not follow a null pointer.
    return (w.*(*menu)) != nullptr ? (w.*(*menu))->menuAction() : nullptr;
  }
  return w.*std::get<QAction * Velmora::*>(d.member);
}

// A single pass checks each row by itself and notes its action under its parent. The contents of
// the bar and the menus can be compared only after the pass, when all the rows have been
// collected.
TEST_F(WindowDescriptionTest, EveryMenuRowIsBuiltUnderItsParent) {
  std::vector<QMenu*> menus;
  std::map<QMenu*, std::vector<QAction*>> rowsUnder;  // nullptr for the bar
  for (const MenuDescription& d : windowMenus()) {
    SCOPED_TRACE(d.name);
    QAction* action = builtMenuAction(w(), d);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->objectName().toStdString(), d.name);
    EXPECT_EQ(action->text().toStdString(), d.text);
    // Both kinds of mark, the tick and the radio mark, need a checkable action; an entry without a
    // mark must not be checkable.
    EXPECT_EQ(action->isCheckable(), d.mark != MenuMark::None);
    EXPECT_EQ(action->isChecked(), d.ticked);
    // A radio item belongs to the exclusive group of its menu's other radio
    // items; every other item to no group.
    if (d.mark == MenuMark::Radio) {
      ASSERT_NE(action->actionGroup(), nullptr);
      EXPECT_TRUE(action->actionGroup()->isExclusive());
      // Radio rows of one parent must share one group object. Exclusive groups that were separate
      // would each allow a tick of their own, and two sizes could be marked at once.
      for (const MenuDescription& other : windowMenus()) {
        if (other.parent == d.parent && other.mark == MenuMark::Radio) {
          EXPECT_EQ(builtMenuAction(w(), other)->actionGroup(), action->actionGroup()) << other.name;
        }
      }
    } else {
      EXPECT_EQ(action->actionGroup(), nullptr);
    }
    // The start-up handler hides the run menu; every other entry is shown
    // and enabled.
    const bool runMenu = action == this->runMenu()->menuAction();
    // The local variable hides the lookup function of the same name, which is why that one is
    // called through this->.
    EXPECT_EQ(action->isVisible(), !runMenu);
    // A hidden QAction counts as disabled, so the check makes sense only for the entries that are
    // shown.
    if (!runMenu) {
      EXPECT_TRUE(action->isEnabled());
    }
    if (auto* menu = std::get_if<QMenu * Velmora::*>(&d.member)) {
      // A menu is an object apart from its action, and both carry the row's name; the checks above
      // saw only the action.
      EXPECT_EQ((w().*(*menu))->objectName().toStdString(), d.name);
      EXPECT_EQ((w().*(*menu))->title().toStdString(), d.text);
      menus.push_back(w().*(*menu));
    }
    // Rows without a parent go under the null key, which stands for the menu bar.
    rowsUnder[d.parent != nullptr ? w().*d.parent : nullptr].push_back(action);
  }
  // Each menu holds the rows that name it as their parent, in table order.
  EXPECT_EQ(w().menuBar()->actions().toVector(),
            QVector<QAction*>(rowsUnder[nullptr].begin(), rowsUnder[nullptr].end()));
  for (QMenu* menu : menus) {
    // For a menu that no row names as its parent, operator[] creates an empty list, and the menu
    // must then be empty too.
    const std::vector<QAction*>& rows = rowsUnder[menu];
    // Comparing whole lists covers the order, missing entries and extra ones, such as a separator
    // that has no row.
    EXPECT_EQ(menu->actions().toVector(), QVector<QAction*>(rows.begin(), rows.end()))
        << menu->objectName().toStdString();
  }
}

// Reads the bar itself and not the menu table, so the expected titles can be checked independently
// of it.
std::vector<std::string> visibleBarMenus(QMenuBar* bar) {
  std::vector<std::string> names;
  for (QAction* a : bar->actions()) {
    if (a->isVisible()) names.push_back(a->text().toStdString());
  }
  return names;
}

// Written out from the window description, independently of the menu table.
TEST_F(WindowDescriptionTest, KeyMenuEntriesHaveTheirDescribedTextsAndTicks) {
  EXPECT_EQ(visibleBarMenus(w().menuBar()),
            (std::vector<std::string>{"Options", "Print Options", "Puzzle-mode", "Size of Square"}));
  EXPECT_FALSE(runMenu()->menuAction()->isVisible()) << "the hidden one is the run menu";
  EXPECT_EQ(runMenu()->title(), "Options");
  // Comparing the whole list shows that Quit is the only entry of this menu.
  EXPECT_EQ(optionsMenu()->actions(), QList<QAction*>{quitItem()});
  EXPECT_EQ(quitItem()->text(), "Quit");
  const struct {
    QAction* item;
    QMenu* parent;
    const char* text;
    bool ticked;
  } items[] = {
      // clang-format off
      {printBothItem(),    printOptionsMenu(), "Print both Puzzles and Answers", true},
      {printPuzzlesItem(), printOptionsMenu(), "Print only Puzzles",             false},
      {highlightYesItem(), highlightMenu(),    "Yes",                            true},
      {challengingItem(),  difficultyMenu(),   "Challenging",                    true},
      {easyItem(),         difficultyMenu(),   "Easy",                           false},
      {size5Item(),        sizeMenu(),         "5 by 5",                         true},
      {largerSizeItem(),   sizeMenu(),         "Larger Size",                    false},
      // clang-format on
  };
  for (const auto& item : items) {
    SCOPED_TRACE(item.text);
    EXPECT_EQ(item.item->text(), item.text);
    // Here only membership counts. The positions of the two submenus are checked after the loop.
    EXPECT_TRUE(item.parent->actions().contains(item.item));
    EXPECT_TRUE(item.item->isCheckable());
    EXPECT_EQ(item.item->isChecked(), item.ticked);
  }
  // The index starts at 0: the highlight submenu is the fourth entry of the print options, and the
  // difficulty submenu the first of the puzzle mode.
  EXPECT_EQ(printOptionsMenu()->actions().at(3), highlightMenu()->menuAction());
  EXPECT_EQ(highlightMenu()->title(), "Highlight Answers?");
  EXPECT_EQ(puzzleModeMenu()->actions().at(0), difficultyMenu()->menuAction());
  // Eight sizes from 5 to 29, and "Larger Size".
  EXPECT_EQ(sizeMenu()->actions().size(), 9);
}

TEST_F(WindowDescriptionTest, ChoosingAnItemLeavesItsMarkToTheHandler) {
  // "Larger Size" has no handler: choosing it changes nothing, not even its
  // own mark; a size entry's mark is set by its handler.
  largerSizeItem()->trigger();
  // Left to itself, a checkable action in an exclusive group ticks itself when triggered and
  // unticks the others. Both checks together show that the window keeps a click from moving the
  // mark.
  EXPECT_FALSE(largerSizeItem()->isChecked());
  EXPECT_TRUE(size5Item()->isChecked());
  size5Item()->trigger();
  EXPECT_TRUE(size5Item()->isChecked());
}

TEST_F(WindowDescriptionTest, StartUpSetsTheFieldsAndMaximisesTheWindow) {
  EXPECT_EQ(w().windowTitle(), "Velmora");
  EXPECT_TRUE(w().isMaximized());
  // The focus starts in a spare box and not in one of the boxes with a setting, so keys pressed
  // right after start-up change no setting.
  EXPECT_EQ(QApplication::focusWidget(), firstSpareBox());
  EXPECT_EQ(w().settings().difficultyLevel, DifficultyLevel::Challenging);
  EXPECT_TRUE(w().settings().mainLinesProperty);
  EXPECT_FALSE(w().settings().allDiagonalsProperty);
  EXPECT_EQ(w().settings().crossDiagonalsProperty, PropertyLevel::Off);
  EXPECT_EQ(w().settings().crossLinesProperty, PropertyLevel::Off);
  EXPECT_EQ(w().settings().scatteredCrossDiagonalsProperty, PropertyLevel::Off);
  EXPECT_EQ(w().settings().scatteredCrossLinesProperty, PropertyLevel::Off);
  EXPECT_FALSE(w().practice().active());
  EXPECT_TRUE(w().settings().highlightAnswers);
  EXPECT_EQ(w().settings().squareSize, 5);
  EXPECT_EQ(w().settings().startNumber, 1);
  EXPECT_EQ(w().settings().numberStep, 1);
  EXPECT_EQ(w().settings().printMode, PrintMode::Both);
  // A run takes the counts from their boxes when it starts.
  RunSettings counts;
  // Fills a separate RunSettings from the text of the boxes. The 25 is the start-up text of the
  // print count box.
  w().readRunCounts(counts);
  EXPECT_EQ(counts.printTotal, 25);
  EXPECT_EQ(counts.blankCount, 100);
  EXPECT_EQ(w().runState(), RunState::Running);
  // Nothing has computed the cell width yet.
  EXPECT_EQ(w().cellWidth(), 0);
}

TEST_F(WindowDescriptionTest, ClientAreaHasTheDesignSizeInTheNormalState) {
  // Start-up maximises the window, so the design size can be seen only after this call.
  // processEvents() lets the resize reach the client area before it is measured.
  w().showNormal();
  QApplication::processEvents();
  // The spare boxes begin at x = 824 and 848, to the right of this width, so they come into view
  // only in a wider window.
  EXPECT_EQ(clientArea()->size(), QSize(792, 403));
  // The client area starts right below the menu bar, so the positions in the table do not include
  // the bar.
  EXPECT_EQ(clientArea()->y(), w().menuBar()->height());
}

TEST_F(WindowDescriptionTest, TheTabStopsOfTheTableAreNumberedOneAfterAnother) {
  int expected = 0;
  // The list comes in tab order, and the numbers must run 1, 2, 3 without a gap or a repeat.
  // expected grows by one per control, so after the loop it is also their count.
  for (const ControlDescription* d : windowTabOrder()) EXPECT_EQ(d->tabStop, ++expected) << d->name;
  EXPECT_EQ(expected, 32);
}

// The count of endProgram calls has to grow by exactly one for each way of closing. A way that
// ends the program twice, or not at all, puts it out of step with calls.
TEST_F(WindowDescriptionTest, ClosingEndsTheProgramOnEveryPage) {
  // A real close event on the main page, the information page and the
  // properties page, each opened as the user opens it.
  const std::function<void()> openPage[] = {[] {},
                                            [this] { QTest::mouseClick(infoButton(), Qt::LeftButton); },
                                            [this] {
                                              // The information page is still open from the step
                                              // before. It has to be left first, because the
                                              // properties item is disabled while a side page is
                                              // open.
                                              backButton()->click();
                                              choosePropertiesItem()->trigger();
                                            }};
  int calls = 0;
  for (const auto& open : openPage) {
    open();
    // The close before has hidden the window, so it is shown again to give the next close a window
    // that is open.
    w().show();
    w().close();
    EXPECT_EQ(w().endProgramCalls, ++calls);
  }
  // After the close the window is hidden and isVisible() is false for all its controls.
  // isVisibleTo() looks only as far as the client area and still tells which page was open.
  EXPECT_TRUE(mainLinesBox()->isVisible() || mainLinesBox()->isVisibleTo(clientArea()))
      << "the last close came from the properties page";
  bool keepOpen = false;
  // Calls the handler directly, to read back the answer it gives through its argument; the call
  // itself counts as one more end of the program.
  w().windowClosing(keepOpen);
  EXPECT_FALSE(keepOpen) << "closing never asks to stay open";
  EXPECT_EQ(w().endProgramCalls, ++calls);
  // Goes back to the main page first, as Quit sits in the "Options" menu, which is not in the bar
  // while a side page is open.
  w().propertiesDoneClicked();
  quitItem()->trigger();
  EXPECT_EQ(w().endProgramCalls, ++calls);
  // The handler for the destroyed window ends the program too, even after the calls before it.
  w().windowDestroyed();
  EXPECT_EQ(w().endProgramCalls, ++calls);
}

TEST_F(WindowDescriptionTest, ControlsUseTheLoadedScalableFace) {
  // QFontInfo describes the font that is really used, while QFont::family() only repeats what was
  // asked for. If the face were not loaded, Qt would put another in its place and the name here
  // would differ.
  const QFontInfo control(randomStartCountLabel()->font());
  EXPECT_EQ(control.family(), "Liberation Sans Narrow");
  EXPECT_DOUBLE_EQ(randomStartCountLabel()->font().pointSizeF(), 8.25);
  // The drawing font shares the face of the controls but has a larger size of its own, 9.75
  // against 8.25 points.
  EXPECT_DOUBLE_EQ(drawingFont().pointSizeF(), 9.75);
  EXPECT_EQ(QFontInfo(drawingFont()).family(), "Liberation Sans Narrow");
}

TEST_F(WindowDescriptionTest, StartUpSeedsTheGenerator) {
  // An engine nobody seeded draws its fixed first value; the window was
  // seeded from the time of day when it was activated.
  velmora::testing::WindowlessEngine unseeded;
  // Both engines give a single draw. Equal values would suggest that the window still runs on the
  // fixed sequence and would repeat the same squares at each start.
  EXPECT_NE(w().engine().randomDraw(), unseeded.randomDraw());
}

}  // namespace
}  // namespace velmora::test
