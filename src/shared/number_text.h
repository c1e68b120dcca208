// Numbers as the program writes and reads them: every caption, label, input
// box and cell text goes through these two.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// At most 15 significant digits, no leading blank, a point as decimal
// separator, no trailing zeros; exponent form ("1.5E+20", "1E-5") from a
// magnitude of 1E+15 up and below 1E-4.
std::string numberText(double x);

// The number written at the start of a text, blanks anywhere skipped; a text
// that does not start with a number reads as 0.
double numberValue(std::string_view text);

}  // namespace velmora
