// numberValue must read any text without a crash or an out-of-bounds read,
// and what numberText writes must read back as the number it stands for.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shared/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = velmora::numberValue(text);
  if (std::isfinite(value)) {
    const std::string written = velmora::numberText(value);
    const double back = velmora::numberValue(written);
    if (velmora::numberText(back) != written) std::abort();
  }
  return 0;
}
