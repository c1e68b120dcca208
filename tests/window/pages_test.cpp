// The pages of the window and the operations that switch between them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_names.h"
#include "gui_support.h"
#include "window/window_description.h"

namespace velmora::test {
namespace {

using Pages = WindowTest;
using Form = Velmora::MainPageForm;

// The menus shown on the bar, as the menu objects themselves.
std::vector<QMenu*> barMenus(Velmora& v) {
  // The result keeps the order of the bar, so comparing it with a list checks the order of the
  // menus as well as which are shown.
  std::vector<QMenu*> menus;
  for (QAction* a : v.menuBar()->actions()) {
    // A menu is taken off the bar by hiding its action. The action stays in actions(), so the
    // visibility has to be asked here.
    if (a->isVisible()) menus.push_back(a->menu());
  }
  return menus;
}

// Names of the controls of a page that are shown (not hidden).
std::vector<std::string> shownOf(Velmora& v, Page page) {
  std::vector<std::string> names;
  for (const ControlDescription& d : windowControls()) {
    if (d.page != page) continue;
    // The controls are found by object name, so the name in the description and the object name
    // under the client area have to agree.
    auto* c = controlsOf(v).clientArea()->findChild<QWidget*>(QString::fromLatin1(d.name));
    // isHidden() asks about the control itself, where isVisible() would also need every parent to
    // be on the screen. The page operations can thus be checked whatever the state of the window
    // around them.
    if (!c->isHidden()) names.push_back(d.name);
  }
  return names;
}

// Calls the operations directly instead of clicking the button, so a test can change settings
// between the steps. The main page has to go first, as both pages share the client area.
void openInfoPage(Velmora& v) {
  v.hideMainPage(Form::SidePage);
  v.showInfoPage();
}

// The reverse of openInfoPage(). The Return form brings back the state that hiding with SidePage
// recorded, such as whether the create button was enabled.
void closeInfoPage(Velmora& v) {
  v.hideInfoPage();
  v.showMainPage(Form::Return);
}

void openPropertiesPage(Velmora& v) {
  v.hideMainPage(Form::SidePage);
  v.showPropertiesPage();
}

void closePropertiesPage(Velmora& v) {
  v.hidePropertiesPage();
  v.showMainPage(Form::Return);
}

// Follows one visit to the information page and back. It checks what is hidden, what is disabled
// and which menus remain, and then that each of these is undone.
TEST_F(Pages, SidePageLeavesTheSettingsMenus) {
  openInfoPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Main).empty());
  EXPECT_EQ(shownOf(w(), Page::Info).size(), 9u);
  EXPECT_TRUE(backButton()->isEnabled());
  // Only the options menu leaves the bar. The three others stay usable on a side page, which the
  // tests that choose a size there rely on.
  EXPECT_EQ(barMenus(w()), (std::vector<QMenu*>{printOptionsMenu(), puzzleModeMenu(), sizeMenu()}));
  EXPECT_FALSE(choosePropertiesItem()->isEnabled());
  // Hidden controls are checked for being disabled as well, so that they can't be reached by key
  // while the side page is open.
  EXPECT_FALSE(printCountBox()->isEnabled());
  EXPECT_FALSE(sizeBox()->isEnabled());
  EXPECT_FALSE(createButton()->isEnabled());
  // The two spare boxes stay although no control of Page::Main is shown, so they don't belong to
  // what a page switch hides.
  EXPECT_FALSE(firstSpareBox()->isHidden());
  EXPECT_FALSE(secondSpareBox()->isHidden());
  closeInfoPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Info).empty());
  EXPECT_FALSE(backButton()->isEnabled());
  EXPECT_EQ(shownOf(w(), Page::Main).size(), 24u);  // all but "(Larger than Page)"
  EXPECT_EQ(barMenus(w()),
            (std::vector<QMenu*>{optionsMenu(), printOptionsMenu(), puzzleModeMenu(), sizeMenu()}));
  EXPECT_TRUE(choosePropertiesItem()->isEnabled());
  // These have to come back enabled one by one: a control that is shown again but left disabled
  // would pass the count above.
  for (QWidget* c : {static_cast<QWidget*>(createButton()), static_cast<QWidget*>(infoButton()),
                     static_cast<QWidget*>(practiceButton()), static_cast<QWidget*>(printCountBox()),
                     static_cast<QWidget*>(sizeBox()), static_cast<QWidget*>(blankCountBox()),
                     static_cast<QWidget*>(startNumberBox()), static_cast<QWidget*>(distanceBox()),
                     static_cast<QWidget*>(printCountLabel()), static_cast<QWidget*>(blankCountLabel())}) {
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  }
}

TEST_F(Pages, PropertiesPageShowsItsControlsWithTheirTicks) {
  // Set before the page is opened, so the test shows that neither opening nor closing resets a
  // tick. mainLinesBox stands for the start-up ticks.
  allCrossDiagonalsBox()->setChecked(true);
  openPropertiesPage(w());
  EXPECT_EQ(shownOf(w(), Page::Properties).size(), 17u);
  EXPECT_TRUE(allCrossDiagonalsBox()->isChecked());
  EXPECT_TRUE(mainLinesBox()->isChecked());
  closePropertiesPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Properties).empty());
  EXPECT_TRUE(allCrossDiagonalsBox()->isChecked());
}

// The parameter picks the side page: true for the information page, false for the properties page.
class CreateStaysDisabled : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CreateStaysDisabled, AcrossASidePage) {
  // A size of 103 disables the create button. The ASSERT after it makes sure of this, as a button
  // enabled from the start would prove nothing about the visit.
  retype(sizeBox(), "103");
  ASSERT_FALSE(createButton()->isEnabled());
  const bool info = GetParam();
  info ? openInfoPage(w()) : openPropertiesPage(w());
  info ? closeInfoPage(w()) : closePropertiesPage(w());
  EXPECT_FALSE(createButton()->isEnabled());
  // Disabled must not turn into missing: the button is back on the page and just can't be pressed.
  EXPECT_FALSE(createButton()->isHidden());
  // With a size the batch run accepts, the next visit records it enabled.
  retype(sizeBox(), "101");
  info ? openInfoPage(w()) : openPropertiesPage(w());
  info ? closeInfoPage(w()) : closePropertiesPage(w());
  EXPECT_TRUE(createButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(InfoAndProperties, CreateStaysDisabled, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "information_page" : "properties_page");
                         });

TEST_F(Pages, SizeChosenOnASidePageEnablesCreateAndIsFitted) {
  // The button is disabled when the page is left, so the recorded state says disabled. Choosing 7
  // on the side page has to overrule that record, or the button would come back disabled with a
  // good size.
  retype(sizeBox(), "103");
  openInfoPage(w());
  size7Item()->trigger();
  closeInfoPage(w());
  EXPECT_TRUE(createButton()->isEnabled());
  EXPECT_EQ(w().settings().squareSize, 7);
  // The cells must be fitted to the new size on the way back, and not keep a width worked out for
  // the size typed before.
  EXPECT_EQ(w().cellWidth(), 24);
  EXPECT_TRUE(practiceButton()->isEnabled());
  EXPECT_TRUE(largerThanPageLabel()->isHidden());
}

// Changes the settings behind an open side page and checks that each return works out the fit
// anew, in both directions, instead of keeping the last answer.
TEST_F(Pages, ReturnFollowsTheCurrentSquare) {
  retype(sizeBox(), "29");
  openPropertiesPage(w());
  w().mainPageSettings().squareSize = 29;
  // From 1000 on, a square of 29 holds 841 numbers up to 1840, all with four digits. From 1 on it
  // ends at 841 with three, so the cells can be narrower and the same size fits.
  w().mainPageSettings().startNumber = 1000;  // as if typed before: cells 32 wide
  closePropertiesPage(w());
  EXPECT_FALSE(largerThanPageLabel()->isHidden());
  EXPECT_FALSE(practiceButton()->isEnabled());
  openPropertiesPage(w());
  w().mainPageSettings().startNumber = 1;
  closePropertiesPage(w());
  EXPECT_TRUE(largerThanPageLabel()->isHidden());
  EXPECT_TRUE(practiceButton()->isEnabled());
}

// Runs the screen changes of a batch run without starting one. The size 103 is chosen because it
// disables the create button and doesn't fit, so both effects of the return can be seen.
TEST_F(Pages, BatchRunScreenAndBack) {
  retype(sizeBox(), "103");
  w().hideMainPage(Form::BatchRun);
  w().showRunMenu(Velmora::RunMenuForm::Printing);
  EXPECT_TRUE(shownOf(w(), Page::Main).empty());
  // During a run its menu stands alone on the bar. The Printing form shows only the abort item of
  // it, while the Practice form shows the other three.
  EXPECT_EQ(barMenus(w()), (std::vector<QMenu*>{runMenu()}));
  EXPECT_TRUE(abortPrintingItem()->isVisible());
  EXPECT_FALSE(newSquareItem()->isVisible());
  EXPECT_FALSE(startOverItem()->isVisible());
  EXPECT_FALSE(quitPlayingItem()->isVisible());
  // Puts another title in place first, so that the check for "Velmora" depends on
  // restoreTitleCaption() and not on a title that never changed.
  w().setWindowTitle(QStringLiteral("Creating"));
  w().restoreTitleCaption();
  w().showMainPage(Form::BatchRun);
  EXPECT_EQ(w().windowTitle(), "Velmora");
  EXPECT_EQ(barMenus(w()),
            (std::vector<QMenu*>{optionsMenu(), printOptionsMenu(), puzzleModeMenu(), sizeMenu()}));
  // After a batch run Create is enabled whatever it was before.
  EXPECT_TRUE(createButton()->isEnabled());
  EXPECT_FALSE(practiceButton()->isEnabled());  // the fit test ran: 103 does not fit
  EXPECT_FALSE(largerThanPageLabel()->isHidden());
}

TEST_F(Pages, PracticeScreenAndBack) {
  // The large start number makes the cells wide, so that 29 doesn't fit. With the start number 1
  // the same size would fit and the test would show nothing.
  retype(startNumberBox(), "1000");
  size29Item()->trigger();  // does not fit: practice would not be offered, but the
                            // practice form must not run the fit test anyway
  ASSERT_FALSE(practiceButton()->isEnabled());
  w().hideMainPage(Form::Practice);
  w().showRunMenu(Velmora::RunMenuForm::Practice);
  EXPECT_EQ(barMenus(w()), (std::vector<QMenu*>{runMenu()}));
  EXPECT_FALSE(abortPrintingItem()->isVisible());
  EXPECT_TRUE(newSquareItem()->isVisible());
  EXPECT_TRUE(startOverItem()->isVisible());
  EXPECT_TRUE(quitPlayingItem()->isVisible());
  w().showMainPage(Form::Practice);
  // The button was disabled before and the square still doesn't fit, so it can be enabled only
  // because this form sets it without asking for the fit.
  EXPECT_TRUE(practiceButton()->isEnabled());
  EXPECT_TRUE(largerThanPageLabel()->isHidden());
  EXPECT_TRUE(createButton()->isEnabled());
  // Asks the same visibility of the menu's action that barMenus() goes by.
  EXPECT_FALSE(runMenu()->menuAction()->isVisible());
}

// Unlike the return from a batch run, which always enables the create button, the return from
// practice must keep it as it was.
TEST_F(Pages, PracticeKeepsCreateDisabled) {
  retype(sizeBox(), "103");
  w().hideMainPage(Form::Practice);
  w().showMainPage(Form::Practice);
  EXPECT_FALSE(createButton()->isEnabled());
}

// The keyboard on every page: where the focus is once the page is shown,
// and the stops that real Tab presses visit from there, all the way round,
// then the same stops backwards with Backtab.
class KeyboardFocus;

using Widgets = std::vector<QWidget*>;

// open receives the fixture so that it can click and trigger, and stops is a function because the
// controls exist only once the test has its window.
struct FocusCase {
  const char* name;
  std::function<void(KeyboardFocus&)> open;
  // The stops in their order, the first of them holding the focus once the
  // page is shown.
  std::function<Widgets(Velmora&)> stops;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

// The widgets as their names in the window description, for failures.
std::vector<std::string> namesOf(const Widgets& widgets) {
  std::vector<std::string> names;
  for (QWidget* widget : widgets) {
    // No widget may hold the focus at all, and then focusWidget() is null. It gets a text of its
    // own, so the comparison fails readably instead of crashing.
    names.push_back(widget == nullptr ? std::string("(nothing)") : widget->objectName().toStdString());
  }
  return names;
}

// The members are public because the open functions of the cases call them from outside the class.
class KeyboardFocus : public WindowTest, public ::testing::WithParamInterface<FocusCase> {
 public:
  // A click in the middle of the control, on whatever lies there.
  void clickControl(QWidget* control) { clickClientAt(control->geometry().center()); }
};

TEST_P(KeyboardFocus, TabVisitsExactlyTheListedStopsOfThePage) {
  const FocusCase& c = GetParam();
  c.open(*this);
  // Taken after open(), so the list is made from the page as it now stands. It must not be empty,
  // since its first entry is read below.
  const Widgets stops = c.stops(w());
  Widgets forward;
  for (std::size_t k = 0; k < stops.size(); ++k) {
    // Recorded before the key is pressed, so the first entry is where the page itself put the
    // focus. With five stops there are five records and five presses, and the last press has to
    // come back to the first stop.
    forward.push_back(QApplication::focusWidget());
    keyIntoFocus(Qt::Key_Tab);
  }
  EXPECT_EQ(namesOf(forward), namesOf(stops));
  // Catches a stop missing from the list: the recorded names could all match while the extra stop
  // comes after the last one.
  EXPECT_EQ(QApplication::focusWidget(), stops.front()) << "the stops do not come round";
  Widgets backward;
  for (std::size_t k = 0; k < stops.size(); ++k) {
    // Here the key comes before the record. From the first stop, Backtab goes to the last, so
    // stops a, b, c are recorded as c, b, a, which is the reversed list compared below.
    keyIntoFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    backward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(namesOf(backward), namesOf(Widgets(stops.rbegin(), stops.rend())));
}

Widgets mainStops(Velmora& v) {
  // The order in this list is the expected Tab order from start-up, with the focus on the first
  // spare box.
  const ControlsOf controls(v);
  return {controls.firstSpareBox(), controls.secondSpareBox(), controls.createButton(),
          controls.infoButton(),    controls.practiceButton(), controls.sizeBox(),
          controls.printCountBox(), controls.blankCountBox(),  controls.startNumberBox(),
          controls.distanceBox(),   controls.randomStartBox(), controls.randomStartCountBox(),
          controls.fillPageBox()};
}

// Back on the main page the focus is on its first control, the create button.
Widgets mainStopsFromCreate(Velmora& v) {
  Widgets stops = mainStops(v);
  // Moves the first two entries, the spare boxes, to the end, so the round starts at the create
  // button, the third entry. The 2 has to change if mainStops() gets another entry before that
  // button.
  std::rotate(stops.begin(), stops.begin() + 2, stops.end());
  return stops;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KeyboardFocus,
    ::testing::Values(FocusCase{"main_page_at_start", [](KeyboardFocus&) {}, mainStops},
                      FocusCase{"information_page", [](KeyboardFocus& f) { f.clickControl(f.infoButton()); },
                                [](Velmora& v) -> Widgets {
                                  // The round starts at the back button, and the spare boxes,
                                  // which remain on a side page, come between it and the two
                                  // pictures.
                                  const ControlsOf controls(v);
                                  return {controls.backButton(), controls.firstSpareBox(),
                                          controls.secondSpareBox(), controls.majorDiagonalPicture(),
                                          controls.minorDiagonalPicture()};
                                }},
                      FocusCase{"properties_page",
                                [](KeyboardFocus& f) { f.choosePropertiesItem()->trigger(); },
                                [](Velmora& v) -> Widgets {
                                  // This is not the order of the ticks in the option tests: the
                                  // eight shape boxes come first, and the two line boxes follow
                                  // just before "Done".
                                  const ControlsOf controls(v);
                                  return {controls.onlyMainCrossDiagonalsBox(),
                                          controls.allCrossDiagonalsBox(),
                                          controls.onlyMainCrossLinesBox(),
                                          controls.allCrossLinesBox(),
                                          controls.onlyMainScatteredCrossDiagonalsBox(),
                                          controls.allScatteredCrossDiagonalsBox(),
                                          controls.onlyMainScatteredCrossLinesBox(),
                                          controls.allScatteredCrossLinesBox(),
                                          controls.mainLinesBox(),
                                          controls.allDiagonalsBox(),
                                          controls.doneButton(),
                                          controls.crossDiagonalsPicture(),
                                          controls.scatteredCrossLinesPicture(),
                                          controls.scatteredCrossDiagonalsPicture(),
                                          controls.crossLinesPicture(),
                                          controls.firstSpareBox(),
                                          controls.secondSpareBox()};
                                }},
                      FocusCase{"main_page_back_from_information",
                                [](KeyboardFocus& f) {
                                  // Goes there and back with real clicks, so the focus on return
                                  // is the one that the button handlers leave, not one set by the
                                  // test.
                                  f.clickControl(f.infoButton());
                                  f.clickControl(f.backButton());
                                },
                                mainStopsFromCreate},
                      FocusCase{"main_page_back_from_properties",
                                [](KeyboardFocus& f) {
                                  f.choosePropertiesItem()->trigger();
                                  f.clickControl(f.doneButton());
                                },
                                mainStopsFromCreate}),
    CaseName());

}  // namespace
}  // namespace velmora::test
