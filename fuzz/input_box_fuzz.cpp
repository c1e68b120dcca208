// A run start rewrites the number boxes from whatever they hold: the result
// must be the text of a finite number that a second run start leaves as it
// is, the fields must hold what the boxes show, and the distance must be
// positive.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "main_page/box_texts.h"
#include "shared/number_text.h"

namespace {

void checkRewrite(const std::string& text) {
  const std::string once = velmora::rewrittenNumberText(text);
  if (!std::isfinite(velmora::numberValue(once))) std::abort();
  if (velmora::rewrittenNumberText(once) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Layout: 8 bytes of the distance in force (the field's bits), then the
  // three box texts separated by newlines.
  double stepInForce = 1;
  std::size_t at = 0;
  if (size >= sizeof(double)) {
    std::memcpy(&stepInForce, data, sizeof stepInForce);
    at = sizeof(double);
  }
  // The field only ever holds a number read from the box (or the start-up
  // 1): finite.
  if (!std::isfinite(stepInForce)) stepInForce = 1;
  const std::string_view rest(reinterpret_cast<const char*>(data) + at, size - at);
  velmora::RunBoxTexts boxes;
  std::string* parts[] = {&boxes.blanks, &boxes.start, &boxes.distance};
  std::size_t from = 0;
  for (std::string* part : parts) {
    const std::size_t end = std::min(rest.find('\n', from), rest.size());
    if (from <= rest.size()) part->assign(rest.substr(from, end - from));
    from = end + 1;
  }
  for (std::string* part : parts) checkRewrite(*part);

  double start = 0;
  double step = stepInForce;
  velmora::normaliseRunBoxes(boxes, start, step);
  const bool boxPositive = velmora::numberValue(boxes.distance) > 0;
  if (stepInForce > 0 || boxPositive) {
    if (!(step > 0)) std::abort();
  }
  if (!std::isfinite(start) || !std::isfinite(step)) std::abort();
  if (start != velmora::numberValue(boxes.start)) std::abort();
  if (boxPositive && step != velmora::numberValue(boxes.distance)) std::abort();
  if (velmora::numberValue(boxes.blanks) == 0) std::abort();
  if (velmora::numberValue(boxes.distance) == 0) std::abort();

  // A second run start changes nothing.
  velmora::RunBoxTexts again = boxes;
  double start2 = start;
  double step2 = step;
  velmora::normaliseRunBoxes(again, start2, step2);
  if (again.blanks != boxes.blanks || again.start != boxes.start || again.distance != boxes.distance ||
      start2 != start || step2 != step) {
    std::abort();
  }
  return 0;
}
