// The texts of the information page. They never change; the labels wrap them
// at word boundaries within their widths. The blanks are part of the texts:
// the captions over the two pictures start with nine, and the long text keeps
// two after "creates)," and one at its end.
#pragma once

#include <string_view>

namespace velmora::info_page {

inline constexpr std::string_view kMagicSquareHeading = "What is a Magic Square?";
inline constexpr std::string_view kMagicSquareText =
    "A magic square is a square consisting of a set of numbers (all different) such that the sum of "
    "every row, column, and main diagonal is the same.";
inline constexpr std::string_view kCompleteSquareHeading = "What is a \"Complete\" Magic Square?";
inline constexpr std::string_view kCompleteSquareText =
    "A \"complete\" magic square (the kind this program creates),  has all the properties of a magic "
    "square, but differs from ordinary magic squares because the sum of every minor diagonal is also "
    "the same (if you wrap around the square while counting). Because all the diagonal sums are "
    "constant in these squares, rows or columns can be shifted vertically or horizontally, and the "
    "result will still be a \"complete\" magic square. There are also other properties for \"5 by 5\" "
    "complete magic squares. This program makes completely random \"complete\" magic squares. ";
inline constexpr std::string_view kMajorDiagonalCaption = "         Major Diagonal";
inline constexpr std::string_view kMinorDiagonalCaption = "         Minor Diagonal";

}  // namespace velmora::info_page
