// The option menus and the properties page: what a batch run prints, whether
// answer sheets shade the former blanks, how hard the puzzles are, and which
// lines and five-cell shapes may solve a blank.
//
// Ticks are written by code here and there (a partner unticked, Check2
// ticked again by "Done"); the window reports such a change like a click, so
// each handler sets its field from the box's tick after every change of
// another box's tick, and the results are the same whether or not the
// partner's own handler runs in between.
#include <QAction>

#include <array>
#include <initializer_list>

#include "window/velmora.h"

namespace velmora {

namespace {

// A radio group is built by hand: the chosen item gets the mark and every
// other item of its group loses it.
void moveMark(QAction* chosen, std::initializer_list<QAction*> others) {
  chosen->setChecked(true);
  for (QAction* other : others) other->setChecked(false);
}

// One column of the 5 × 5 properties: the Only-Main box (level 1), the All
// box (level 2) and the field of their shape.
struct ShapePair {
  CheckBox* onlyMain;
  CheckBox* all;
  PropertyLevel* level;
};

std::array<ShapePair, 4> shapePairs(Velmora& w) {
  return {{{w.Check4, w.Check5, &w.crossDiagonalsProperty},
           {w.Check6, w.Check7, &w.crossLinesProperty},
           {w.Check8, w.Check9, &w.scatteredCrossDiagonalsProperty},
           {w.Check10, w.Check11, &w.scatteredCrossLinesProperty}}};
}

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

void Velmora::panswers_Click() {
  printMode = PrintMode::Completed;
  moveMark(panswers, {ppuzzles, pboth});
}

void Velmora::ppuzzles_Click() {
  printMode = PrintMode::Puzzles;
  moveMark(ppuzzles, {panswers, pboth});
}

void Velmora::pboth_Click() {
  printMode = PrintMode::Both;
  moveMark(pboth, {ppuzzles, panswers});
}

void Velmora::highlighted_Click() {
  highlightAnswers = true;
  moveMark(highlighted, {nhighlighted});
}

void Velmora::nhighlighted_Click() {
  highlightAnswers = false;
  moveMark(nhighlighted, {highlighted});
}

void Velmora::easy_Click() {
  difficultyLevel = DifficultyLevel::Easy;
  moveMark(easy, {challenging});
}

void Velmora::challenging_Click() {
  difficultyLevel = DifficultyLevel::Challenging;
  moveMark(challenging, {easy});
}

void Velmora::chooseproperties_Click() {
  hideMainPage(MainPageForm::SidePage);
  showPropertiesPage();
}

void Velmora::Command6_Click() {
  // The main page never comes back without a line rule: with both line
  // boxes unticked, the rows, columns and main diagonals are taken again.
  if (!Check2->isChecked() && !Check3->isChecked()) {
    Check2->setChecked(true);
    mainLinesProperty = true;
  }
  hidePropertiesPage();
  showMainPage(MainPageForm::Return);
}

void Velmora::Check2_Click() { mainLinesProperty = Check2->isChecked(); }

void Velmora::Check3_Click() { allDiagonalsProperty = Check3->isChecked(); }

void Velmora::Check4_Click() {
  pairClicked(Check4, Check5, &crossDiagonalsProperty, PropertyLevel::OnlyMain);
}
void Velmora::Check5_Click() { pairClicked(Check5, Check4, &crossDiagonalsProperty, PropertyLevel::All); }
void Velmora::Check6_Click() { pairClicked(Check6, Check7, &crossLinesProperty, PropertyLevel::OnlyMain); }
void Velmora::Check7_Click() { pairClicked(Check7, Check6, &crossLinesProperty, PropertyLevel::All); }
void Velmora::Check8_Click() {
  pairClicked(Check8, Check9, &scatteredCrossDiagonalsProperty, PropertyLevel::OnlyMain);
}
void Velmora::Check9_Click() {
  pairClicked(Check9, Check8, &scatteredCrossDiagonalsProperty, PropertyLevel::All);
}
void Velmora::Check10_Click() {
  pairClicked(Check10, Check11, &scatteredCrossLinesProperty, PropertyLevel::OnlyMain);
}
void Velmora::Check11_Click() {
  pairClicked(Check11, Check10, &scatteredCrossLinesProperty, PropertyLevel::All);
}

void Velmora::readShapeOptions() {
  const std::array<ShapePair, 4> pairs = shapePairs(*this);
  for (const ShapePair& pair : pairs) *pair.level = PropertyLevel::Off;
  // The shapes are five-cell figures of the 5 × 5 square only; for any other
  // order the boxes keep their ticks for a later run of order 5.
  if (squareSize != 5) return;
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
