// The option menus and the properties page: what a batch run prints, whether
// answer sheets shade the former blanks, how hard the puzzles are, and which
// lines and five-cell shapes may solve a blank.
//
// Ticks are written by code here and there (a partner unticked, mainLinesBox
// ticked again by "Done"); the window reports such a change like a click, so
// each handler sets its field from the box's tick after every change of
// another box's tick, and the results are the same whether or not the
// partner's own handler runs in between.
#include <QAction>

#include <array>

#include "window/velmora.h"

namespace velmora {

// One column of the 5 × 5 properties: the Only-Main box (level 1), the All
// box (level 2) and the field of their shape.
struct Velmora::ShapePair {
  CheckBox* onlyMain;
  CheckBox* all;
  PropertyLevel* level;
};

std::array<Velmora::ShapePair, 4> Velmora::shapePairs(Velmora& w) {
  RunSettings& settings = w.settings_;
  return {{{w.onlyMainCrossDiagonalsBox, w.allCrossDiagonalsBox, &settings.crossDiagonalsProperty},
           {w.onlyMainCrossLinesBox, w.allCrossLinesBox, &settings.crossLinesProperty},
           {w.onlyMainScatteredCrossDiagonalsBox, w.allScatteredCrossDiagonalsBox,
            &settings.scatteredCrossDiagonalsProperty},
           {w.onlyMainScatteredCrossLinesBox, w.allScatteredCrossLinesBox,
            &settings.scatteredCrossLinesProperty}}};
}

namespace {

// The click of one box of a pair: ticking it unticks its partner and sets its
// level; unticking it sets the level to 0. The level is written after the
// partner is unticked, so the partner's own handler cannot leave it at 0.
void pairClicked(CheckBox* box, CheckBox* partner, PropertyLevel* level, PropertyLevel boxLevel) {
  *level = PropertyLevel::Off;
  if (box->isChecked()) {
    partner->setChecked(false);
    *level = boxLevel;
  }
}

}  // namespace

void Velmora::printCompletedChosen() { settings_.printMode = PrintMode::Completed; }

void Velmora::printPuzzlesChosen() { settings_.printMode = PrintMode::Puzzles; }

void Velmora::printBothChosen() { settings_.printMode = PrintMode::Both; }

void Velmora::highlightYesChosen() { settings_.highlightAnswers = true; }

void Velmora::highlightNoChosen() { settings_.highlightAnswers = false; }

void Velmora::easyChosen() { settings_.difficultyLevel = DifficultyLevel::Easy; }

void Velmora::challengingChosen() { settings_.difficultyLevel = DifficultyLevel::Challenging; }

void Velmora::choosePropertiesChosen() {
  hideMainPage(MainPageForm::SidePage);
  showPropertiesPage();
}

void Velmora::propertiesDoneClicked() {
  // The main page never comes back without a line rule: with both line
  // boxes unticked, the rows, columns and main diagonals are taken again.
  if (!mainLinesBox->isChecked() && !allDiagonalsBox->isChecked()) {
    mainLinesBox->setChecked(true);
    settings_.mainLinesProperty = true;
  }
  hidePropertiesPage();
  showMainPage(MainPageForm::Return);
}

void Velmora::mainLinesBoxClicked() { settings_.mainLinesProperty = mainLinesBox->isChecked(); }

void Velmora::allDiagonalsBoxClicked() { settings_.allDiagonalsProperty = allDiagonalsBox->isChecked(); }

void Velmora::onlyMainCrossDiagonalsBoxClicked() {
  pairClicked(onlyMainCrossDiagonalsBox, allCrossDiagonalsBox, &settings_.crossDiagonalsProperty,
              PropertyLevel::OnlyMain);
}
void Velmora::allCrossDiagonalsBoxClicked() {
  pairClicked(allCrossDiagonalsBox, onlyMainCrossDiagonalsBox, &settings_.crossDiagonalsProperty,
              PropertyLevel::All);
}
void Velmora::onlyMainCrossLinesBoxClicked() {
  pairClicked(onlyMainCrossLinesBox, allCrossLinesBox, &settings_.crossLinesProperty,
              PropertyLevel::OnlyMain);
}
void Velmora::allCrossLinesBoxClicked() {
  pairClicked(allCrossLinesBox, onlyMainCrossLinesBox, &settings_.crossLinesProperty, PropertyLevel::All);
}
void Velmora::onlyMainScatteredCrossDiagonalsBoxClicked() {
  pairClicked(onlyMainScatteredCrossDiagonalsBox, allScatteredCrossDiagonalsBox,
              &settings_.scatteredCrossDiagonalsProperty, PropertyLevel::OnlyMain);
}
void Velmora::allScatteredCrossDiagonalsBoxClicked() {
  pairClicked(allScatteredCrossDiagonalsBox, onlyMainScatteredCrossDiagonalsBox,
              &settings_.scatteredCrossDiagonalsProperty, PropertyLevel::All);
}
void Velmora::onlyMainScatteredCrossLinesBoxClicked() {
  pairClicked(onlyMainScatteredCrossLinesBox, allScatteredCrossLinesBox,
              &settings_.scatteredCrossLinesProperty, PropertyLevel::OnlyMain);
}
void Velmora::allScatteredCrossLinesBoxClicked() {
  pairClicked(allScatteredCrossLinesBox, onlyMainScatteredCrossLinesBox,
              &settings_.scatteredCrossLinesProperty, PropertyLevel::All);
}

void Velmora::readShapeOptions() {
  const std::array<ShapePair, 4> pairs = shapePairs(*this);
  for (const ShapePair& pair : pairs) *pair.level = PropertyLevel::Off;
  // The shapes are five-cell figures of the 5 × 5 square only; for any other
  // order the boxes keep their ticks for a later run of order 5.
  if (settings_.squareSize != 5) return;
  for (const ShapePair& pair : pairs) {
    *pair.level = PropertyLevel::Off;
    if (pair.onlyMain->isChecked()) {
      pair.all->setChecked(false);
      *pair.level = PropertyLevel::OnlyMain;
    }
    if (pair.all->isChecked()) {
      pair.onlyMain->setChecked(false);
      *pair.level = PropertyLevel::All;
    }
  }
}

}  // namespace velmora
