// The order of the squares: typed (or stepped with the arrow keys) in the
// size box, or chosen from the size menu.
#include <QAction>

#include <iterator>
#include <utility>

#include "main_page/figures.h"
#include "window/velmora.h"
#include "window/window_text.h"

namespace velmora {

void Velmora::sizeKeyReleased(Qt::Key key, Qt::KeyboardModifiers /*modifiers*/) {
  const double x = valueOf(sizeBox);
  // Down is ignored once the box holds kSmallestOrder or less; Up has no limit here.
  if (key == Qt::Key_Up || (key == Qt::Key_Down && x > kSmallestOrder)) {
    const double stepped = figures::steppedSize(x, key == Qt::Key_Up);
    if (stepped != x) writeNumber(sizeBox, stepped);
  }

  // Read again, because an arrow key may just have rewritten the box.
  const double typed = valueOf(sizeBox);
  // A half-typed or non-prime number leaves the stored order and the menu tick as they were, so
  // the box can differ from settings_.squareSize.
  if (typed != 0 && figures::isPrimeSize(typed)) {
    settings_.squareSize = static_cast<int>(typed);
    // An order above kMaxOrder is still stored; the limit only disables the button.
    createButton->setEnabled(settings_.squareSize <= kMaxOrder);
    showMagicTotalAndLastNumber();
    showCountingTexts();
    tickSizeMenu();
  }

  layoutUpdate();
}

void Velmora::chooseSizeFromMenu(int order) {
  // Undoes the disabling that a typed order above kMaxOrder leaves behind.
  createButton->setEnabled(true);
  settings_.squareSize = order;
  showMagicTotalAndLastNumber();
  writeNumber(sizeBox, order);
  showCountingTexts();
  tickSizeMenu();
  layoutUpdate(FitForm::Menu);
}

void Velmora::size5Chosen() { chooseSizeFromMenu(5); }
void Velmora::size7Chosen() { chooseSizeFromMenu(7); }
void Velmora::size11Chosen() { chooseSizeFromMenu(11); }
void Velmora::size13Chosen() { chooseSizeFromMenu(13); }
void Velmora::size17Chosen() { chooseSizeFromMenu(17); }
void Velmora::size19Chosen() { chooseSizeFromMenu(19); }
void Velmora::size23Chosen() { chooseSizeFromMenu(23); }
void Velmora::size29Chosen() { chooseSizeFromMenu(29); }

// Reads settings_.squareSize, so callers store the new order first.
void Velmora::tickSizeMenu() {
  const std::pair<QAction*, int> entries[] = {{size5Item, 5},   {size7Item, 7},   {size11Item, 11},
                                              {size13Item, 13}, {size17Item, 17}, {size19Item, 19},
                                              {size23Item, 23}, {size29Item, 29}};
  for (const auto& [entry, order] : entries) entry->setChecked(settings_.squareSize == order);
  // The last entry must stay the largest: 31 exceeds 29, so largerSizeItem alone is ticked.
  largerSizeItem->setChecked(settings_.squareSize > entries[std::size(entries) - 1].second);
}

}  // namespace velmora
