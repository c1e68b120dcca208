// The pages of the window and the operations that switch between them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gui_support.h"
#include "window/window_description.h"

namespace velmora::test {
namespace {

using Pages = WindowTest;
using Form = Velmora::MainPageForm;

std::vector<std::string> barMenus(Velmora& v) {
  std::vector<std::string> names;
  for (QAction* a : v.menuBar()->actions()) {
    if (a->isVisible()) names.push_back(a->objectName().toStdString());
  }
  return names;
}

// Names of the controls of a page that are shown (not hidden).
std::vector<std::string> shownOf(Velmora& v, Page page) {
  std::vector<std::string> names;
  for (const ControlDescription& d : windowControls()) {
    if (d.page != page) continue;
    auto* c = v.clientArea->findChild<QWidget*>(QString::fromLatin1(d.name));
    if (!c->isHidden()) names.push_back(d.name);
  }
  return names;
}

void openInfoPage(Velmora& v) {
  v.hideMainPage(Form::SidePage);
  v.showInfoPage();
}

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

TEST_F(Pages, SidePageLeavesTheSettingsMenus) {
  openInfoPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Main).empty());
  EXPECT_EQ(shownOf(w(), Page::Info).size(), 9u);
  EXPECT_TRUE(w().Command3->isEnabled());
  EXPECT_EQ(barMenus(w()), (std::vector<std::string>{"printoptions", "puzzlemode", "size"}));
  EXPECT_FALSE(w().chooseproperties->isEnabled());
  EXPECT_FALSE(w().Text1->isEnabled());
  EXPECT_FALSE(w().Text2->isEnabled());
  EXPECT_FALSE(w().Command1->isEnabled());
  EXPECT_FALSE(w().Text34->isHidden());
  EXPECT_FALSE(w().Text35->isHidden());
  closeInfoPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Info).empty());
  EXPECT_FALSE(w().Command3->isEnabled());
  EXPECT_EQ(shownOf(w(), Page::Main).size(), 24u);  // all but "(Larger than Page)"
  EXPECT_EQ(barMenus(w()), (std::vector<std::string>{"options2", "printoptions", "puzzlemode", "size"}));
  EXPECT_TRUE(w().chooseproperties->isEnabled());
  for (QWidget* c : {static_cast<QWidget*>(w().Command1), static_cast<QWidget*>(w().Command2),
                     static_cast<QWidget*>(w().Command4), static_cast<QWidget*>(w().Text1),
                     static_cast<QWidget*>(w().Text2), static_cast<QWidget*>(w().Text3),
                     static_cast<QWidget*>(w().text4), static_cast<QWidget*>(w().Text5),
                     static_cast<QWidget*>(w().Label1), static_cast<QWidget*>(w().Label8)}) {
    EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  }
}

TEST_F(Pages, PropertiesPageShowsItsControlsWithTheirTicks) {
  w().Check5->setChecked(true);
  openPropertiesPage(w());
  EXPECT_EQ(shownOf(w(), Page::Properties).size(), 17u);
  EXPECT_TRUE(w().Check5->isChecked());
  EXPECT_TRUE(w().Check2->isChecked());
  closePropertiesPage(w());
  EXPECT_TRUE(shownOf(w(), Page::Properties).empty());
  EXPECT_TRUE(w().Check5->isChecked());
}

class CreateStaysDisabled : public WindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CreateStaysDisabled, AcrossASidePage) {
  retype(w().Text2, "103");
  ASSERT_FALSE(w().Command1->isEnabled());
  const bool info = GetParam();
  info ? openInfoPage(w()) : openPropertiesPage(w());
  EXPECT_EQ(w().createWasDisabled, 1);
  info ? closeInfoPage(w()) : closePropertiesPage(w());
  EXPECT_FALSE(w().Command1->isEnabled());
  EXPECT_FALSE(w().Command1->isHidden());
  // With a size the batch run accepts, the next visit records it enabled.
  retype(w().Text2, "101");
  info ? openInfoPage(w()) : openPropertiesPage(w());
  EXPECT_EQ(w().createWasDisabled, 0);
  info ? closeInfoPage(w()) : closePropertiesPage(w());
  EXPECT_TRUE(w().Command1->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(InfoAndProperties, CreateStaysDisabled, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return std::string(p.param ? "information_page" : "properties_page");
                         });

TEST_F(Pages, SizeChosenOnASidePageEnablesCreateAndIsFitted) {
  retype(w().Text2, "103");
  openInfoPage(w());
  w().sqr7->trigger();
  closeInfoPage(w());
  EXPECT_TRUE(w().Command1->isEnabled());
  EXPECT_EQ(w().squareSize, 7);
  EXPECT_EQ(w().cellWidth, 24);
  EXPECT_TRUE(w().Command4->isEnabled());
  EXPECT_TRUE(w().Label19->isHidden());
}

TEST_F(Pages, ReturnFollowsTheCurrentSquare) {
  retype(w().Text2, "29");
  openPropertiesPage(w());
  w().squareSize = 29;
  w().startNumber = 1000;  // as if typed before: cells 32 wide
  closePropertiesPage(w());
  EXPECT_FALSE(w().Label19->isHidden());
  EXPECT_FALSE(w().Command4->isEnabled());
  openPropertiesPage(w());
  w().startNumber = 1;
  closePropertiesPage(w());
  EXPECT_TRUE(w().Label19->isHidden());
  EXPECT_TRUE(w().Command4->isEnabled());
}

TEST_F(Pages, BatchRunScreenAndBack) {
  retype(w().Text2, "103");
  w().hideMainPage(Form::BatchRun);
  w().showRunMenu(Velmora::RunMenuForm::Printing);
  EXPECT_TRUE(shownOf(w(), Page::Main).empty());
  EXPECT_EQ(barMenus(w()), (std::vector<std::string>{"options1"}));
  EXPECT_TRUE(w().aprinting->isVisible());
  EXPECT_FALSE(w().newsquare->isVisible());
  EXPECT_FALSE(w().startover->isVisible());
  EXPECT_FALSE(w().qplaying->isVisible());
  w().setWindowTitle(QStringLiteral("Creating"));
  w().restoreTitleCaption();
  w().showMainPage(Form::BatchRun);
  EXPECT_EQ(w().windowTitle(), "Velmora");
  EXPECT_EQ(w().pageX, 8);
  EXPECT_EQ(w().pageY, 8);
  EXPECT_EQ(barMenus(w()), (std::vector<std::string>{"options2", "printoptions", "puzzlemode", "size"}));
  // After a batch run Create is enabled whatever it was before.
  EXPECT_TRUE(w().Command1->isEnabled());
  EXPECT_FALSE(w().Command4->isEnabled());  // the fit test ran: 103 does not fit
  EXPECT_FALSE(w().Label19->isHidden());
}

TEST_F(Pages, PracticeScreenAndBack) {
  retype(w().text4, "1000");
  w().sqr29->trigger();  // does not fit: practice would not be offered, but the
                         // practice form must not run the fit test anyway
  ASSERT_FALSE(w().Command4->isEnabled());
  w().hideMainPage(Form::Practice);
  w().showRunMenu(Velmora::RunMenuForm::Practice);
  EXPECT_EQ(w().createWasDisabled, 0);
  EXPECT_EQ(barMenus(w()), (std::vector<std::string>{"options1"}));
  EXPECT_FALSE(w().aprinting->isVisible());
  EXPECT_TRUE(w().newsquare->isVisible());
  EXPECT_TRUE(w().startover->isVisible());
  EXPECT_TRUE(w().qplaying->isVisible());
  w().showMainPage(Form::Practice);
  EXPECT_TRUE(w().Command4->isEnabled());
  EXPECT_TRUE(w().Label19->isHidden());
  EXPECT_TRUE(w().Command1->isEnabled());
  EXPECT_FALSE(w().options1->menuAction()->isVisible());
}

TEST_F(Pages, PracticeKeepsCreateDisabled) {
  retype(w().Text2, "103");
  w().hideMainPage(Form::Practice);
  EXPECT_EQ(w().createWasDisabled, 1);
  w().showMainPage(Form::Practice);
  EXPECT_FALSE(w().Command1->isEnabled());
}

// The keyboard on every page: where the focus is once the page is shown,
// and the stops that real Tab presses visit from there, all the way round,
// then the same stops backwards with Backtab.
class KeyboardFocus;

struct FocusCase {
  const char* name;
  std::function<void(KeyboardFocus&)> open;
  const char* focusAfterOpening;
  std::vector<std::string> tabStops;  // from the focus after opening
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class KeyboardFocus : public WindowTest, public ::testing::WithParamInterface<FocusCase> {
 public:
  Velmora& window() { return w(); }
  // A click in the middle of the control, on whatever lies there.
  void clickControl(QWidget* control) { clickClientAt(control->geometry().center()); }

 protected:
  std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? std::string("(nothing)") : focus->objectName().toStdString();
  }
};

TEST_P(KeyboardFocus, TabVisitsExactlyTheListedStopsOfThePage) {
  const FocusCase& c = GetParam();
  c.open(*this);
  EXPECT_EQ(focusName(), c.focusAfterOpening);
  std::vector<std::string> forward;
  for (std::size_t k = 0; k < c.tabStops.size(); ++k) {
    forward.push_back(focusName());
    keyIntoFocus(Qt::Key_Tab);
  }
  EXPECT_EQ(forward, c.tabStops);
  EXPECT_EQ(focusName(), c.focusAfterOpening) << "the stops do not come round";
  std::vector<std::string> backward;
  for (std::size_t k = 0; k < c.tabStops.size(); ++k) {
    keyIntoFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    backward.push_back(focusName());
  }
  EXPECT_EQ(backward, std::vector<std::string>(c.tabStops.rbegin(), c.tabStops.rend()));
}

const std::vector<std::string> kMainStops = {"Text34", "Text35", "Command1", "Command2", "Command4",
                                             "Text2",  "Text1",  "Text3",    "text4",    "Text5",
                                             "Check1", "Text7",  "Check12"};
const std::vector<std::string> kMainStopsFromCreate = {"Command1", "Command2", "Command4", "Text2",  "Text1",
                                                       "Text3",    "text4",    "Text5",    "Check1", "Text7",
                                                       "Check12",  "Text34",   "Text35"};

INSTANTIATE_TEST_SUITE_P(
    Pages, KeyboardFocus,
    ::testing::Values(FocusCase{"main_page_at_start", [](KeyboardFocus&) {}, "Text34", kMainStops},
                      FocusCase{"information_page",
                                [](KeyboardFocus& f) { f.clickControl(f.window().Command2); },
                                "Command3",
                                {"Command3", "Text34", "Text35", "Picture1", "Picture2"}},
                      FocusCase{"properties_page",
                                [](KeyboardFocus& f) { f.window().chooseproperties->trigger(); },
                                "Check4",
                                {"Check4", "Check5", "Check6", "Check7", "Check8", "Check9", "Check10",
                                 "Check11", "Check2", "Check3", "Command6", "Picture3", "Picture4",
                                 "Picture5", "Picture6", "Text34", "Text35"}},
                      FocusCase{"main_page_back_from_information",
                                [](KeyboardFocus& f) {
                                  f.clickControl(f.window().Command2);
                                  f.clickControl(f.window().Command3);
                                },
                                "Command1", kMainStopsFromCreate},
                      FocusCase{"main_page_back_from_properties",
                                [](KeyboardFocus& f) {
                                  f.window().chooseproperties->trigger();
                                  f.clickControl(f.window().Command6);
                                },
                                "Command1", kMainStopsFromCreate}),
    [](const ::testing::TestParamInfo<FocusCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace velmora::test
