// The order of the squares: typed (or stepped with the arrow keys) in the
// size box, or chosen from the size menu.
#include <QAction>

#include <iterator>
#include <utility>

#include "engine/layout_figures.h"
#include "window/velmora.h"
#include "window/window_text.h"

namespace velmora {

void Velmora::Text2_KeyUp(int keyCode, int /*shift*/) {
  const double x = valueOf(Text2);
  if (keyCode == key::kUp || (keyCode == key::kDown && x > kSmallestOrder)) {
    const double stepped = figures::steppedSize(x, keyCode == key::kUp);
    if (stepped != x) writeNumber(Text2, stepped);
  }

  const double typed = valueOf(Text2);
  if (typed != 0 && figures::isPrimeSize(typed)) {
    squareSize = static_cast<int>(typed);
    Command1->setEnabled(squareSize <= kMaxOrder);
    showMagicTotalAndLastNumber();
    showCountingTexts();
    tickSizeMenu();
  }

  layoutUpdate();
}

void Velmora::chooseSizeFromMenu(int order) {
  Command1->setEnabled(true);
  squareSize = order;
  showMagicTotalAndLastNumber();
  writeNumber(Text2, order);
  showCountingTexts();
  tickSizeMenu();
  layoutUpdate(FitForm::Menu);
}

void Velmora::sqr5_Click() { chooseSizeFromMenu(5); }
void Velmora::sqr7_Click() { chooseSizeFromMenu(7); }
void Velmora::sqr11_Click() { chooseSizeFromMenu(11); }
void Velmora::sqr13_Click() { chooseSizeFromMenu(13); }
void Velmora::sqr17_Click() { chooseSizeFromMenu(17); }
void Velmora::sqr19_Click() { chooseSizeFromMenu(19); }
void Velmora::sqr23_Click() { chooseSizeFromMenu(23); }
void Velmora::sqr29_Click() { chooseSizeFromMenu(29); }

void Velmora::tickSizeMenu() {
  const std::pair<QAction*, int> entries[] = {{sqr5, 5},   {sqr7, 7},   {sqr11, 11}, {sqr13, 13},
                                              {sqr17, 17}, {sqr19, 19}, {sqr23, 23}, {sqr29, 29}};
  for (const auto& [entry, order] : entries) entry->setChecked(squareSize == order);
  larger->setChecked(squareSize > entries[std::size(entries) - 1].second);
}

}  // namespace velmora
