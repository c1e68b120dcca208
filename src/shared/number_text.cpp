#include "shared/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace velmora {

std::string numberText(double x) {
  if (std::isnan(x)) return "NaN";
  if (std::isinf(x)) return x < 0 ? "-Infinity" : "Infinity";
  if (x == 0) return "0";  // also -0

  // Scientific form rounds to 15 significant digits and tells the exponent
  // after rounding (9.9999999999999999E+14 becomes 1E+15).
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
  const std::string sci = buffer;
  const auto ePos = sci.find('e');
  std::string digits(1, sci[0]);
  digits.append(sci, 2, ePos - 2);
  const int exponent = std::atoi(sci.c_str() + ePos + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string out = x < 0 ? "-" : "";
  if (exponent >= 15 || exponent < -4) {
    out.push_back(digits[0]);
    if (digits.size() > 1) {
      out.push_back('.');
      out.append(digits, 1, std::string::npos);
    }
    out.append(exponent < 0 ? "E-" : "E+");
    out.append(std::to_string(std::abs(exponent)));
  } else if (exponent < 0) {
    out.append("0.");
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out.append(digits);
  } else {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out.append(digits);
      out.append(whole - digits.size(), '0');
    } else {
      out.append(digits, 0, whole);
      out.push_back('.');
      out.append(digits, whole, std::string::npos);
    }
  }
  return out;
}

namespace {
bool isBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

double numberValue(std::string_view text) {
  // Gather the blank-free characters that form the leading number; the scan
  // stops at the first character that cannot continue it, so its cost is
  // linear in the text whatever it holds.
  std::string clean;
  std::size_t i = 0;
  auto next = [&]() -> char {
    while (i < text.size() && isBlankChar(text[i])) ++i;
    return i < text.size() ? text[i] : '\0';
  };
  bool negative = false;
  char c = next();
  if (c == '+' || c == '-') {
    negative = c == '-';
    ++i;
    c = next();
  }
  std::size_t mantissaDigits = 0;
  while (isDigit(c)) {
    clean += c;
    ++mantissaDigits;
    ++i;
    c = next();
  }
  if (c == '.') {
    clean += '.';
    ++i;
    c = next();
    while (isDigit(c)) {
      clean += c;
      ++mantissaDigits;
      ++i;
      c = next();
    }
  }
  if (mantissaDigits == 0) return 0;
  if (c == 'e' || c == 'E' || c == 'd' || c == 'D') {
    std::size_t save = i;
    std::string exponent = "e";
    ++i;
    c = next();
    if (c == '+' || c == '-') {
      exponent += c;
      ++i;
      c = next();
    }
    bool any = false;
    bool significant = false;
    while (isDigit(c)) {
      // Leading zeros carry nothing, and an exponent of more than a few
      // digits is out of range anyway: cap what is kept.
      significant = significant || c != '0';
      if (significant && exponent.size() < 12) exponent += c;
      any = true;
      ++i;
      c = next();
    }
    if (any) {
      clean += significant ? exponent : std::string("e0");
    } else {
      i = save;
    }
  }
  double value = 0;
  const auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on a range error: decide by the
    // exponent's sign whether it overflowed or underflowed.
    const auto ePos = clean.find('e');
    const bool tiny = ePos != std::string::npos && ePos + 1 < clean.size() && clean[ePos + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::max();
  }
  return negative ? -value : value;
}

}  // namespace velmora
