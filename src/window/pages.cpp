// The pages of the window: sets of controls and menus shown together, and the
// operations that switch between them.
#include <QAction>
#include <QMenu>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "window/velmora.h"

namespace velmora {

namespace {

using Widgets = std::initializer_list<QWidget*>;

void showEnabled(QWidget* w) {
  w->setVisible(true);
  w->setEnabled(true);
}

void hideDisabled(QWidget* w) {
  w->setEnabled(false);
  w->setVisible(false);
}

void showMenu(QMenu* menu, bool shown) { menu->menuAction()->setVisible(shown); }

}  // namespace

void Velmora::hideMainPage(MainPageForm form) {
  if (form == MainPageForm::SidePage) chooseproperties->setEnabled(false);
  Check12->setVisible(false);
  for (QWidget* w : Widgets{Label20, Text7, Check1, Label18, Label9, Label10, Label11}) {
    w->setVisible(false);
  }
  hideDisabled(Text5);
  hideDisabled(text4);
  if (form == MainPageForm::Practice || form == MainPageForm::SidePage) {
    createWasDisabled = Command1->isEnabled() ? 0 : 1;
  }
  hideDisabled(Command1);
  showMenu(options2, false);
  hideDisabled(Command2);
  hideDisabled(Command4);
  Label19->setVisible(false);
  for (QWidget* w : Widgets{Label8, Text3, Label1, Text1}) {
    hideDisabled(w);
  }
  if (form == MainPageForm::BatchRun || form == MainPageForm::Practice) {
    showMenu(printoptions, false);
    showMenu(puzzlemode, false);
    showMenu(size, false);
  }
  for (QWidget* w : Widgets{Label3, Label4, Label5, Label6, Label7, Label2}) w->setVisible(false);
  hideDisabled(Text2);
  if (form == MainPageForm::BatchRun || form == MainPageForm::Practice) focusRunScreen();
}

void Velmora::showMainPage(MainPageForm form) {
  if (form == MainPageForm::BatchRun || form == MainPageForm::Practice) {
    // A run menu opened at the run's last event point closes with the run.
    options1->close();
    showMenu(options1, false);
    showMenu(printoptions, true);
    showMenu(puzzlemode, true);
    showMenu(size, true);
  }
  if (form == MainPageForm::Return) chooseproperties->setEnabled(true);
  for (QWidget* w : Widgets{Label20, Text7, Check1, Label18, Label9, Label10, Label11, Label3, Label4, Label5,
                            Label6, Label7, Label2, Check12}) {
    w->setVisible(true);
  }
  showEnabled(Label8);
  showEnabled(Label1);
  for (QWidget* w : Widgets{Text5, text4, Text3, Text1, Text2}) showEnabled(w);
  Command1->setVisible(true);
  showMenu(options2, true);
  if (form == MainPageForm::BatchRun || !createWasDisabled) Command1->setEnabled(true);
  showEnabled(Command2);
  Command4->setVisible(true);
  if (form == MainPageForm::Practice) Command4->setEnabled(true);
  if (form == MainPageForm::Return || form == MainPageForm::BatchRun) {
    computeNumberWidth();
    computeCellWidth();
    applyPageFitTest();
  }
  focusFirstControlOf(Page::Main);
}

void Velmora::showRunMenu(RunMenuForm form) {
  const bool printing = form == RunMenuForm::Printing;
  aprinting->setVisible(printing);
  qplaying->setVisible(!printing);
  newsquare->setVisible(!printing);
  startover->setVisible(!printing);
  showMenu(options1, true);
}

void Velmora::showPropertiesPage() {
  for (QWidget* w : propertiesPageControls()) w->setVisible(true);
  focusFirstControlOf(Page::Properties);
}

void Velmora::hidePropertiesPage() {
  for (QWidget* w : propertiesPageControls()) w->setVisible(false);
}

void Velmora::showInfoPage() {
  for (QWidget* w : Widgets{Label12, Label13, Label14, Label15, Label16, Label17, Picture1, Picture2}) {
    w->setVisible(true);
  }
  showEnabled(Command3);
  focusFirstControlOf(Page::Info);
}

void Velmora::hideInfoPage() {
  for (QWidget* w : Widgets{Label12, Label13, Label14, Label15, Label16, Label17, Picture1, Picture2}) {
    w->setVisible(false);
  }
  hideDisabled(Command3);
}

std::vector<QWidget*> Velmora::propertiesPageControls() const {
  return {Command6, Label21, Label22, Check2,  Check3,   Check4,   Check5,   Check6,  Check7,
          Check8,   Check9,  Check10, Check11, Picture3, Picture4, Picture5, Picture6};
}

void Velmora::focusFirstControlOf(Page page) {
  for (const char* name : windowTabOrder()) {
    const auto row =
        std::find_if(windowControls().begin(), windowControls().end(),
                     [name](const ControlDescription& d) { return std::strcmp(d.name, name) == 0; });
    if (row == windowControls().end() || row->page != page) continue;
    auto* control = clientArea->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    if (control == nullptr || qobject_cast<PictureBox*>(control) != nullptr) continue;
    if (control->isVisibleTo(this) && control->isEnabled()) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Velmora::focusRunScreen() { setFocus(Qt::OtherFocusReason); }

void Velmora::restoreTitleCaption() {
  pageX = 8;
  pageY = 8;
  clearDrawing();
  setWindowTitle(QStringLiteral("Velmora"));
}

}  // namespace velmora
