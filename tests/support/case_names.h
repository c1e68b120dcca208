// Names of the cases of a parameterised test, as CTest lists them and as
// --gtest_filter and ctest -R pick them: letters, digits and '_' only.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace velmora::test {

// The name field of the case.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::string(info.param.name);
  }
};

// A typed text as part of a name: letters and digits stay, a minus reads
// "minus_", a point '_', anything else is left out; no text reads "empty".
inline std::string nameOfText(std::string_view text) {
  std::string name;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
      name += c;
    } else if (c == '-') {
      name += "minus_";
    } else if (c == '.') {
      name += '_';
    }
  }
  return name.empty() ? std::string("empty") : name;
}

}  // namespace velmora::test
