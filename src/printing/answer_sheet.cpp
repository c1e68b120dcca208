// The answer sheet of print mode 2: the squares of a page kept while their
// puzzles are laid out, then drawn again as answers in the same places.
#include "window/velmora.h"

namespace velmora {

void Velmora::copyToPageBuffers() { layout::copyToPageBuffers(*this, pageLayout); }

void Velmora::drawAnswerPage() { layout::drawAnswerPage(*this, pageLayout, drawingSurface()); }

}  // namespace velmora
