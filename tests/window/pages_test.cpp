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

// The menus on the bar, by the window's members.
std::vector<QMenu*> barMenus(Velmora& v) {
  // A menu that is not offered may still sit on the bar with a hidden action, so visibility
  // decides. The result keeps the order of the bar, and comparing it therefore checks the order of
  // the menus too.
  std::vector<QMenu*> menus;
  for (QAction* a : v.menuBar()->actions()) {
    if (a->isVisible()) menus.push_back(a->menu());
  }
  return menus;
}

// Names of the controls of a page that are shown (not hidden).
std::vector<std::string> shownOf(Velmora& v, Page page) {
  std::vector<std::string> names;
  for (const ControlDescription& d : windowControls()) {
    if (d.page != page) continue;
    // The lookup is by object name below clientArea, so each name in the window description must
    // belong to a widget there; the pointer is used without a test for null.
    auto* c = v.clientArea->findChild<QWidget*>(QString::fromLatin1(d.name));
    // isHidden() reads the widget's own flag and does not depend on whether its parents are on
    // screen, as isVisible() does.
    if (!c->isHidden()) names.push_back(d.name);
  }
  return names;
}

// Calls the window's operations directly instead of clicking infoButton. The main page is hidden
// first, and that step records whether Create was disabled.
void openInfoPage(Velmora& v) {
  v.hideMainPage(Form::SidePage);
  v.showInfoPage();
}

// The reverse order of opening. The Return form puts Create back as recorded and runs the fit test
// for the current square.
void closeInfoPage(Velmora& v) {
  v.hideInfoPage();
  v.showMainPage(Form::Return);
}

// Uses the same SidePage and Return forms as the information page, which lets CreateStaysDisabled
// run one body for both pages.
void openPropertiesPage(Velmora& v) {
  v.hideMainPage(Form::SidePage);
  v.showPropertiesPage();
}

void closePropertiesPage(Velmora& v) {
  v.hidePropertiesPage();
  v.showMainPage(Form::Return);
}

TEST_F(Pages, SidePageLeavesTheSettingsMenus) {
  openInfoPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Main).empty());
  EXPECT_EQ(shownOf(w(), Page::Info).size(), 9u);
  EXPECT_TRUE(w().backButton->isEnabled());
  // The options menu leaves the bar and the other three stay, so settings such as the size can
  // still be changed from a side page.
  EXPECT_EQ(barMenus(w()), (std::vector<QMenu*>{w().printOptionsMenu, w().puzzleModeMenu, w().sizeMenu}));
  EXPECT_FALSE(w().choosePropertiesItem->isEnabled());
  // Controls of the hidden main page are disabled as well as hidden, and the list further down
  // checks that the return enables them again.
  EXPECT_FALSE(w().printCountBox->isEnabled());
  EXPECT_FALSE(w().sizeBox->isEnabled());
  EXPECT_FALSE(w().createButton->isEnabled());
  // The spare boxes stay shown while the list for Page::Main is empty, so they do not count as
  // main page controls; they are also Tab stops on each page tested below.
  EXPECT_FALSE(w().firstSpareBox->isHidden());
  EXPECT_FALSE(w().secondSpareBox->isHidden());
  closeInfoPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Info).empty());
  EXPECT_FALSE(w().backButton->isEnabled());
  EXPECT_EQ(shownOf(w(), Page::Main).size(), 24u);  // all but "(Larger than Page)"
  EXPECT_EQ(barMenus(w()),
            (std::vector<QMenu*>{w().optionsMenu, w().printOptionsMenu, w().puzzleModeMenu, w().sizeMenu}));
  EXPECT_TRUE(w().choosePropertiesItem->isEnabled());
  for (QWidget* c :
       {static_cast<QWidget*>(w().createButton), static_cast<QWidget*>(w().infoButton),
        static_cast<QWidget*>(w().practiceButton), static_cast<QWidget*>(w().printCountBox),
        static_cast<QWidget*>(w().sizeBox), static_cast<QWidget*>(w().blankCountBox),
        static_cast<QWidget*>(w().startNumberBox), static_cast<QWidget*>(w().distanceBox),
        static_cast<QWidget*>(w().printCountLabel), static_cast<QWidget*>(w().blankCountLabel)}) {
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  }
}

TEST_F(Pages, PropertiesPageShowsItsControlsWithTheirTicks) {
  // Ticked by code before the page opens: neither opening nor closing may reset it to the start-up
  // ticks.
  w().allCrossDiagonalsBox->setChecked(true);
  openPropertiesPage(w());
  EXPECT_EQ(shownOf(w(), Page::Properties).size(), 17u);
  EXPECT_TRUE(w().allCrossDiagonalsBox->isChecked());
  EXPECT_TRUE(w().mainLinesBox->isChecked());
  closePropertiesPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Properties).empty());
  EXPECT_TRUE(w().allCrossDiagonalsBox->isChecked());
}

// The parameter picks the side page, true for information and false for properties.
class CreateStaysDisabled : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CreateStaysDisabled, AcrossASidePage) {
  retype(w().sizeBox, "103");
  // An ASSERT because the test needs Create disabled before the page opens; otherwise the record
  // could not be 1.
  ASSERT_FALSE(w().createButton->isEnabled());
  const bool info = GetParam();
  info ? openInfoPage(w()) : openPropertiesPage(w());
  // Hiding the main page disables Create in any case, so the earlier state has to be noted in this
  // field for the return to bring back.
  EXPECT_EQ(w().createWasDisabled, 1);
  info ? closeInfoPage(w()) : closePropertiesPage(w());
  EXPECT_FALSE(w().createButton->isEnabled());
  // Disabled must not turn into hidden: the button comes back with the page and merely cannot be
  // pressed.
  EXPECT_FALSE(w().createButton->isHidden());
  // With a size the batch run accepts, the next visit records it enabled.
  retype(w().sizeBox, "101");
  info ? openInfoPage(w()) : openPropertiesPage(w());
  // The record is written afresh on each visit. If the 1 from the first visit stuck, Create would
  // come back disabled although 101 is accepted.
  EXPECT_EQ(w().createWasDisabled, 0);
  info ? closeInfoPage(w()) : closePropertiesPage(w());
  EXPECT_TRUE(w().createButton->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(InfoAndProperties, CreateStaysDisabled, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "information_page" : "properties_page");
                         });

TEST_F(Pages, SizeChosenOnASidePageEnablesCreateAndIsFitted) {
  retype(w().sizeBox, "103");
  openInfoPage(w());
  // The record says 1 at this point because of the 103. Choosing a size in the menu has to
  // override it, or Create would stay disabled with a good size.
  w().size7Item->trigger();
  closeInfoPage(w());
  EXPECT_TRUE(w().createButton->isEnabled());
  EXPECT_EQ(w().squareSize, 7);
  // The return also fits the new square: 7 by 7 gets cells 24 wide and no "larger than page" note.
  EXPECT_EQ(w().cellWidth, 24);
  EXPECT_TRUE(w().practiceButton->isEnabled());
  EXPECT_TRUE(w().largerThanPageLabel->isHidden());
}

TEST_F(Pages, ReturnFollowsTheCurrentSquare) {
  retype(w().sizeBox, "29");
  openPropertiesPage(w());
  // The fields are set directly, past the edit boxes, to show that the return judges these fields
  // and not results left from an earlier fit.
  w().squareSize = 29;
  w().startNumber = 1000;  // as if typed before: cells 32 wide
  closePropertiesPage(w());
  EXPECT_FALSE(w().largerThanPageLabel->isHidden());
  EXPECT_FALSE(w().practiceButton->isEnabled());
  openPropertiesPage(w());
  // Numbers from 1 end at 841 for a 29 by 29 square, three digits at most, where those from 1000
  // have four. The narrower cells make the same square fit, so both the note and the practice
  // button change over.
  w().startNumber = 1;
  closePropertiesPage(w());
  EXPECT_TRUE(w().largerThanPageLabel->isHidden());
  EXPECT_TRUE(w().practiceButton->isEnabled());
}

TEST_F(Pages, BatchRunScreenAndBack) {
  // Leaves Create disabled before the run, so that the check for an enabled button at the end
  // differs from merely restoring the old state.
  retype(w().sizeBox, "103");
  w().hideMainPage(Form::BatchRun);
  w().showRunMenu(Velmora::RunMenuForm::Printing);
  EXPECT_TRUE(shownOf(w(), Page::Main).empty());
  // During a run the run menu replaces the other menus on the bar, and the form given to
  // showRunMenu() decides which of its items are shown.
  EXPECT_EQ(barMenus(w()), (std::vector<QMenu*>{w().runMenu}));
  EXPECT_TRUE(w().abortPrintingItem->isVisible());
  EXPECT_FALSE(w().newSquareItem->isVisible());
  EXPECT_FALSE(w().startOverItem->isVisible());
  EXPECT_FALSE(w().quitPlayingItem->isVisible());
  // Stands in for a title set during a run, so that the check of the caption below has something
  // to undo.
  w().setWindowTitle(QStringLiteral("Creating"));
  w().restoreTitleCaption();
  w().showMainPage(Form::BatchRun);
  EXPECT_EQ(w().windowTitle(), "Velmora");
  // The page position has to be back at 8, 8 once the main page is shown again.
  EXPECT_EQ(w().pageX, 8);
  EXPECT_EQ(w().pageY, 8);
  EXPECT_EQ(barMenus(w()),
            (std::vector<QMenu*>{w().optionsMenu, w().printOptionsMenu, w().puzzleModeMenu, w().sizeMenu}));
  // After a batch run Create is enabled whatever it was before.
  EXPECT_TRUE(w().createButton->isEnabled());
  EXPECT_FALSE(w().practiceButton->isEnabled());  // the fit test ran: 103 does not fit
  EXPECT_FALSE(w().largerThanPageLabel->isHidden());
}

TEST_F(Pages, PracticeScreenAndBack) {
  retype(w().startNumberBox, "1000");
  w().size29Item->trigger();  // does not fit: practice would not be offered, but the
                              // practice form must not run the fit test anyway
  ASSERT_FALSE(w().practiceButton->isEnabled());
  w().hideMainPage(Form::Practice);
  w().showRunMenu(Velmora::RunMenuForm::Practice);
  // Create was enabled when the page was hidden, since 29 is an accepted size even where the
  // square does not fit the page, so the record is 0.
  EXPECT_EQ(w().createWasDisabled, 0);
  EXPECT_EQ(barMenus(w()), (std::vector<QMenu*>{w().runMenu}));
  // The reverse of the printing form: the abort item is hidden and the three playing items are
  // shown.
  EXPECT_FALSE(w().abortPrintingItem->isVisible());
  EXPECT_TRUE(w().newSquareItem->isVisible());
  EXPECT_TRUE(w().startOverItem->isVisible());
  EXPECT_TRUE(w().quitPlayingItem->isVisible());
  w().showMainPage(Form::Practice);
  // The square still does not fit, so a fit test here would disable this button and show the note.
  // Both checks together prove that the practice form skips it.
  EXPECT_TRUE(w().practiceButton->isEnabled());
  EXPECT_TRUE(w().largerThanPageLabel->isHidden());
  EXPECT_TRUE(w().createButton->isEnabled());
  EXPECT_FALSE(w().runMenu->menuAction()->isVisible());
}

TEST_F(Pages, PracticeKeepsCreateDisabled) {
  retype(w().sizeBox, "103");
  w().hideMainPage(Form::Practice);
  EXPECT_EQ(w().createWasDisabled, 1);
  w().showMainPage(Form::Practice);
  // Practice restores the recorded state, unlike the batch form, which enables Create after the
  // same 103.
  EXPECT_FALSE(w().createButton->isEnabled());
}

// The keyboard on every page: where the focus is once the page is shown,
// and the stops that real Tab presses visit from there, all the way round,
// then the same stops backwards with Backtab.
class KeyboardFocus;

using Widgets = std::vector<QWidget*>;

// The forward declaration above breaks a circle: open takes a KeyboardFocus, while that class
// needs this struct as its parameter type. Both members are functions because the widgets exist
// only once a test has its window.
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
    // focusWidget() gives null when nothing holds the focus, and this entry lets such a gap appear
    // in the failure text instead of being dereferenced.
    names.push_back(widget == nullptr ? std::string("(nothing)") : widget->objectName().toStdString());
  }
  return names;
}

// The members are public because the lambdas in the case table call them from outside the class.
class KeyboardFocus : public WindowTest, public ::testing::WithParamInterface<FocusCase> {
 public:
  Velmora& window() { return w(); }
  // A click in the middle of the control, on whatever lies there.
  void clickControl(QWidget* control) { clickClientAt(control->geometry().center()); }
};

TEST_P(KeyboardFocus, TabVisitsExactlyTheListedStopsOfThePage) {
  const FocusCase& c = GetParam();
  c.open(*this);
  const Widgets stops = c.stops(w());
  Widgets forward;
  for (std::size_t k = 0; k < stops.size(); ++k) {
    // Recorded before the key press, so the first entry is the focus the page gives on opening.
    forward.push_back(QApplication::focusWidget());
    keyIntoFocus(Qt::Key_Tab);
  }
  EXPECT_EQ(namesOf(forward), namesOf(stops));
  // After as many presses as there are stops the focus must be at the start again. On the
  // information page that is five; a sixth, unlisted stop would let the names match and fail here.
  EXPECT_EQ(QApplication::focusWidget(), stops.front()) << "the stops do not come round";
  Widgets backward;
  for (std::size_t k = 0; k < stops.size(); ++k) {
    keyIntoFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    // Recorded after the key press, because the walk starts on the first stop and the first step
    // back lands on the last. The information page gives minorDiagonalPicture first and backButton
    // at the end, which is the list reversed.
    backward.push_back(QApplication::focusWidget());
  }
  EXPECT_EQ(namesOf(backward), namesOf(Widgets(stops.rbegin(), stops.rend())));
}

Widgets mainStops(Velmora& v) {
  return {v.firstSpareBox,  v.secondSpareBox,      v.createButton,  v.infoButton,     v.practiceButton,
          v.sizeBox,        v.printCountBox,       v.blankCountBox, v.startNumberBox, v.distanceBox,
          v.randomStartBox, v.randomStartCountBox, v.fillPageBox};
}

// Back on the main page the focus is on its first control, the create button.
Widgets mainStopsFromCreate(Velmora& v) {
  Widgets stops = mainStops(v);
  // Moves the two spare boxes from the front to the end: the cycle is unchanged, but it now starts
  // at createButton.
  std::rotate(stops.begin(), stops.begin() + 2, stops.end());
  return stops;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KeyboardFocus,
    ::testing::Values(FocusCase{"main_page_at_start", [](KeyboardFocus&) {}, mainStops},
                      FocusCase{"information_page",
                                [](KeyboardFocus& f) { f.clickControl(f.window().infoButton); },
                                [](Velmora& v) -> Widgets {
                                  // The focus starts on backButton, which comes ahead of the spare
                                  // boxes here, unlike on the main page at start.
                                  return {v.backButton, v.firstSpareBox, v.secondSpareBox,
                                          v.majorDiagonalPicture, v.minorDiagonalPicture};
                                }},
                      FocusCase{"properties_page",
                                [](KeyboardFocus& f) { f.window().choosePropertiesItem->trigger(); },
                                [](Velmora& v) -> Widgets {
                                  // The first stop is a shape box, although mainLinesBox leads the
                                  // order used in the option tests; Tab order and tick order are
                                  // independent.
                                  return {v.onlyMainCrossDiagonalsBox,
                                          v.allCrossDiagonalsBox,
                                          v.onlyMainCrossLinesBox,
                                          v.allCrossLinesBox,
                                          v.onlyMainScatteredCrossDiagonalsBox,
                                          v.allScatteredCrossDiagonalsBox,
                                          v.onlyMainScatteredCrossLinesBox,
                                          v.allScatteredCrossLinesBox,
                                          v.mainLinesBox,
                                          v.allDiagonalsBox,
                                          v.doneButton,
                                          v.crossDiagonalsPicture,
                                          v.scatteredCrossLinesPicture,
                                          v.scatteredCrossDiagonalsPicture,
                                          v.crossLinesPicture,
                                          v.firstSpareBox,
                                          v.secondSpareBox};
                                }},
                      FocusCase{"main_page_back_from_information",
                                [](KeyboardFocus& f) {
                                  // The two clicks depend on their order, because backButton is
                                  // shown and enabled only while the information page is open.
                                  f.clickControl(f.window().infoButton);
                                  f.clickControl(f.window().backButton);
                                },
                                mainStopsFromCreate},
                      FocusCase{"main_page_back_from_properties",
                                [](KeyboardFocus& f) {
                                  f.window().choosePropertiesItem->trigger();
                                  f.clickControl(f.window().doneButton);
                                },
                                mainStopsFromCreate}),
    CaseName());

}  // namespace
}  // namespace velmora::test
