// The information page's texts, blank for blank.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "window/info_page_texts.h"

namespace velmora {
namespace {

TEST(InfoPageTexts, LongTextKeepsItsLengthAndBlanks) {
  const std::string_view text = info_page::kLabel15;
  // The total length catches a blank lost or added anywhere, which the searches below could miss.
  EXPECT_EQ(text.size(), 555u);
  EXPECT_TRUE(text.starts_with("A \"complete\" magic square (the kind this program creates),  has all"));
  // Both searches must stop at the same place, so the first "creates)," is the one followed by two
  // blanks.
  EXPECT_EQ(text.find("creates),  has"), text.find("creates),"));
  EXPECT_TRUE(text.ends_with("random \"complete\" magic squares. "));
  // "creates)," has 9 characters, so the first double blank starts right behind it.
  EXPECT_EQ(text.find("  "), text.find("creates),") + 9) << "the only double blank follows \"creates),\"";
  // Searching on from one character later also finds a third blank in the same gap.
  EXPECT_EQ(text.find("  ", text.find("  ") + 1), std::string_view::npos);
  EXPECT_NE(text.find("other properties for \"5 by 5\" complete magic squares."), std::string_view::npos);
}

TEST(InfoPageTexts, CaptionsStartWithNineBlanks) {
  // The blanks are built from a count, so that their number can be read here.
  EXPECT_EQ(info_page::kLabel16, std::string(9, ' ') + "Major Diagonal");
  EXPECT_EQ(info_page::kLabel17, std::string(9, ' ') + "Minor Diagonal");
}

TEST(InfoPageTexts, HeadingsAndShortText) {
  EXPECT_EQ(info_page::kLabel12, "What is a Magic Square?");
  EXPECT_EQ(info_page::kLabel14, "What is a \"Complete\" Magic Square?");
  EXPECT_EQ(info_page::kLabel13,
            "A magic square is a square consisting of a set of numbers (all different) such that the sum "
            "of every row, column, and main diagonal is the same.");
  EXPECT_EQ(info_page::kLabel13.size(), 144u);
}

}  // namespace
}  // namespace velmora
