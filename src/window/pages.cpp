// The pages of the window: sets of controls and menus shown together, and the
// operations that switch between them.
#include <QAction>
#include <QMenu>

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
  if (form == MainPageForm::SidePage) choosePropertiesItem->setEnabled(false);
  fillPageBox->setVisible(false);
  for (QWidget* w : Widgets{randomStartCountLabel, randomStartCountBox, randomStartBox, lastNumberLabel,
                            startNumberLabel, distanceLabel, magicTotalLabel}) {
    w->setVisible(false);
  }
  hideDisabled(distanceBox);
  hideDisabled(startNumberBox);
  if (form == MainPageForm::Practice || form == MainPageForm::SidePage) {
    createWasDisabled = createButton->isEnabled() ? 0 : 1;
  }
  hideDisabled(createButton);
  showMenu(optionsMenu, false);
  hideDisabled(infoButton);
  hideDisabled(practiceButton);
  largerThanPageLabel->setVisible(false);
  for (QWidget* w : Widgets{blankCountLabel, blankCountBox, printCountLabel, printCountBox}) {
    hideDisabled(w);
  }
  if (form == MainPageForm::BatchRun || form == MainPageForm::Practice) {
    showMenu(printOptionsMenu, false);
    showMenu(puzzleModeMenu, false);
    showMenu(sizeMenu, false);
  }
  for (QWidget* w : Widgets{fundamentalSquaresLabel, countingQuestionLabel, shiftedSquaresLabel,
                            rotatedSquaresLabel, completeSquaresCountLabel, sizeLabel})
    w->setVisible(false);
  hideDisabled(sizeBox);
  if (form == MainPageForm::BatchRun || form == MainPageForm::Practice) focusRunScreen();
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
  for (QWidget* w :
       Widgets{randomStartCountLabel, randomStartCountBox, randomStartBox, lastNumberLabel, startNumberLabel,
               distanceLabel, magicTotalLabel, fundamentalSquaresLabel, countingQuestionLabel,
               shiftedSquaresLabel, rotatedSquaresLabel, completeSquaresCountLabel, sizeLabel, fillPageBox}) {
    w->setVisible(true);
  }
  showEnabled(blankCountLabel);
  showEnabled(printCountLabel);
  for (QWidget* w : Widgets{distanceBox, startNumberBox, blankCountBox, printCountBox, sizeBox})
    showEnabled(w);
  createButton->setVisible(true);
  showMenu(optionsMenu, true);
  if (form == MainPageForm::BatchRun || !createWasDisabled) createButton->setEnabled(true);
  showEnabled(infoButton);
  practiceButton->setVisible(true);
  if (form == MainPageForm::Practice) practiceButton->setEnabled(true);
  if (form == MainPageForm::Return || form == MainPageForm::BatchRun) {
    computeNumberWidth();
    computeCellWidth();
    applyPageFitTest();
  }
  focusFirstControlOf(Page::Main);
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
  for (QWidget* w : propertiesPageControls()) w->setVisible(true);
  focusFirstControlOf(Page::Properties);
}

void Velmora::hidePropertiesPage() {
  for (QWidget* w : propertiesPageControls()) w->setVisible(false);
}

void Velmora::showInfoPage() {
  for (QWidget* w :
       Widgets{magicSquareHeading, magicSquareText, completeSquareHeading, completeSquareText,
               majorDiagonalCaption, minorDiagonalCaption, majorDiagonalPicture, minorDiagonalPicture}) {
    w->setVisible(true);
  }
  showEnabled(backButton);
  focusFirstControlOf(Page::Info);
}

void Velmora::hideInfoPage() {
  for (QWidget* w :
       Widgets{magicSquareHeading, magicSquareText, completeSquareHeading, completeSquareText,
               majorDiagonalCaption, minorDiagonalCaption, majorDiagonalPicture, minorDiagonalPicture}) {
    w->setVisible(false);
  }
  hideDisabled(backButton);
}

std::vector<QWidget*> Velmora::propertiesPageControls() const {
  return {doneButton,
          fiveByFiveHeading,
          propertiesHeading,
          mainLinesBox,
          allDiagonalsBox,
          onlyMainCrossDiagonalsBox,
          allCrossDiagonalsBox,
          onlyMainCrossLinesBox,
          allCrossLinesBox,
          onlyMainScatteredCrossDiagonalsBox,
          allScatteredCrossDiagonalsBox,
          onlyMainScatteredCrossLinesBox,
          allScatteredCrossLinesBox,
          crossDiagonalsPicture,
          scatteredCrossLinesPicture,
          scatteredCrossDiagonalsPicture,
          crossLinesPicture};
}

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

void Velmora::focusRunScreen() { setFocus(Qt::OtherFocusReason); }

void Velmora::restoreTitleCaption() {
  pageX = 8;
  pageY = 8;
  clearDrawing();
  setWindowTitle(QStringLiteral("Velmora"));
}

}  // namespace velmora
