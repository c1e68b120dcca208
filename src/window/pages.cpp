// The pages of the window: the sets of controls of the table's page column,
// and the menus, shown together; and the operations that switch between them.
#include <QAction>
#include <QMenu>

#include "window/velmora.h"

namespace velmora {

namespace {

void showMenu(QMenu* menu, bool shown) { menu->menuAction()->setVisible(shown); }

}  // namespace

void Velmora::setPageShown(Page page, bool shown) {
  for (const ControlDescription& row : windowControls()) {
    if (row.page != page) continue;
    QWidget* control = controlOf(row);
    if (!shown && row.disabledOffPage) control->setEnabled(false);
    control->setVisible(shown);
    if (shown && row.disabledOffPage) control->setEnabled(true);
  }
}

void Velmora::hideMainPage(MainPageForm form) {
  const bool runForm = form == MainPageForm::BatchRun || form == MainPageForm::Practice;
  if (form == MainPageForm::SidePage) choosePropertiesItem->setEnabled(false);
  // Read before the page disables the button.
  if (form == MainPageForm::Practice || form == MainPageForm::SidePage) {
    createWasDisabled_ = !createButton->isEnabled();
  }
  setPageShown(Page::Main, false);
  showMenu(optionsMenu, false);
  if (runForm) {
    showMenu(printOptionsMenu, false);
    showMenu(puzzleModeMenu, false);
    showMenu(sizeMenu, false);
    focusRunScreen();
  }
}

void Velmora::showMainPage(MainPageForm form) {
  if (form == MainPageForm::BatchRun || form == MainPageForm::Practice) {
    // A run menu opened at the run's last event point closes with the run.
    runMenu->close();
    showMenu(runMenu, false);
    showMenu(printOptionsMenu, true);
    showMenu(puzzleModeMenu, true);
    showMenu(sizeMenu, true);
  }
  if (form == MainPageForm::Return) choosePropertiesItem->setEnabled(true);
  // The two run buttons keep their state through the page: it follows the
  // rules below; "(Larger than Page)" follows the fit test.
  const bool createEnabled = createButton->isEnabled();
  const bool practiceEnabled = practiceButton->isEnabled();
  setPageShown(Page::Main, true);
  largerThanPageLabel->setVisible(false);
  createButton->setEnabled(createEnabled);
  practiceButton->setEnabled(practiceEnabled);
  showMenu(optionsMenu, true);
  if (form == MainPageForm::BatchRun || !createWasDisabled_) createButton->setEnabled(true);
  if (form == MainPageForm::Practice) practiceButton->setEnabled(true);
  if (form == MainPageForm::Return || form == MainPageForm::BatchRun) {
    cellWidth_ = mainPageCellWidth();
    applyPageFitTest();
  }
  // After a run the keyboard goes back to the button that started it, so
  // that the key that started the run starts another; after a side page it
  // goes to the page's first control.
  if (form == MainPageForm::BatchRun) {
    handKeyboardBackTo(createButton);
  } else if (form == MainPageForm::Practice) {
    handKeyboardBackTo(practiceButton);
  } else {
    focusFirstControlOf(Page::Main);
  }
}

void Velmora::showRunMenu(RunMenuForm form) {
  const bool printing = form == RunMenuForm::Printing;
  abortPrintingItem->setVisible(printing);
  quitPlayingItem->setVisible(!printing);
  newSquareItem->setVisible(!printing);
  startOverItem->setVisible(!printing);
  showMenu(runMenu, true);
}

void Velmora::showPropertiesPage() {
  setPageShown(Page::Properties, true);
  focusFirstControlOf(Page::Properties);
}

void Velmora::hidePropertiesPage() { setPageShown(Page::Properties, false); }

void Velmora::showInfoPage() {
  setPageShown(Page::Info, true);
  focusFirstControlOf(Page::Info);
}

void Velmora::hideInfoPage() { setPageShown(Page::Info, false); }

void Velmora::focusFirstControlOf(Page page) {
  for (const ControlDescription* row : windowTabOrder()) {
    QWidget* control = controlOf(*row);
    if (row->page != page || qobject_cast<PictureBox*>(control) != nullptr) continue;
    if (control->isVisibleTo(this) && control->isEnabled()) {
      control->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

void Velmora::handKeyboardBackTo(QWidget* control) {
  control->setFocus(Qt::TabFocusReason);
  // The style draws the focus frame only after the keyboard moved the
  // focus; the user did not move it here, but must see where it went.
  setAttribute(Qt::WA_KeyboardFocusChange);
  control->update();
}

void Velmora::focusRunScreen() { setFocus(Qt::OtherFocusReason); }

void Velmora::restoreTitleCaption() {
  clearDrawing();
  setWindowTitle(QStringLiteral("Velmora"));
}

}  // namespace velmora
