// The fast test of whether a progression's numbers can be told apart must
// give the answer of writing all n² texts and comparing them. Distances are
// mostly taken near the last digit shown of the start, where the answer
// turns on the rounding of single numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "shared/progression.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Layout: one byte of order and form, the start's 8 bytes (its bits), then
  // either the distance's 8 bytes or, in the near form, one byte of decade
  // offset and 8 bytes of a factor.
  if (size < 1 + sizeof(double)) return 0;
  constexpr int kOrders[] = {1, 2, 3, 5, 7, 11, 13};
  const int n = kOrders[data[0] % 7];
  const bool near = (data[0] & 0x80) != 0;
  double start = 0;
  std::memcpy(&start, data + 1, sizeof start);
  std::size_t at = 1 + sizeof(double);
  double distance = 1;
  if (near) {
    if (size < at + 1 + sizeof(double)) return 0;
    const int offset = static_cast<int>(data[at] % 5) - 2;
    at += 1;
    std::uint64_t bits = 0;
    std::memcpy(&bits, data + at, sizeof bits);
    // A factor from 1 up to below 2 at full precision, near the cell width.
    const double factor = 1 + static_cast<double>(bits >> 12) * 0x1p-52;
    const double magnitude = std::fabs(start) > 0 ? std::fabs(start) : 1;
    distance = std::pow(10.0, std::floor(std::log10(magnitude)) - 14 + offset) * factor;
  } else {
    if (size < at + sizeof(double)) return 0;
    std::memcpy(&distance, data + at, sizeof distance);
  }
  if (velmora::numbersDistinctAsShown(n, start, distance) !=
      velmora::numberTextsAllDistinct(n, start, distance)) {
    std::abort();
  }
  return 0;
}
