// The numbers of a square, s, s + d, …, s + d·(n² − 1), and whether they
// can be told apart as the program writes them.
#pragma once

namespace velmora {

// The number of rank r (1 … n²) of the progression that starts at s and
// steps by d. The square engine writes every cell through this one formula,
// so that a check of the progression sees the very numbers the cells get.
inline double progressionNumber(double s, double d, double rank) { return s + d * (rank - 1); }

// The characters of the longer of the texts of the first and the last number
// of the n × n square: the width that bounds a run's random starts.
int endsTextLength(double n, double s, double d);

// True when no two of the n² numbers of the progression have the same
// numberText, so that every cell of a square, and every answer of a puzzle,
// reads as a number of its own. Exact, and fast enough to run for every
// square of a run.
bool numbersDistinctAsShown(int n, double s, double d);

// The same question answered the long way, by writing all n² texts and
// looking for two alike; the reference that the fast form is tested against.
bool numberTextsAllDistinct(int n, double s, double d);

// True when a square of the progression can be built and drawn: every
// number s + d·(r − 1) stays finite and below the value that marks a blank
// cell (1E+200), so no number could pass for a blank. With d > 0 (as every
// run has it) the last number is the largest.
bool progressionDrawable(double n, double s, double d);

// What the user is told when a run's numbers would not be drawable.
inline constexpr const char* kNumbersTooLarge =
    "The numbers of these squares would reach 1E+200 or more, more than the program can show. "
    "Choose a smaller starting number or distance.";

// What the user is told when two numbers of a run's square would be written
// alike: such a square is not complete as shown, and a puzzle from it has no
// single answer.
inline constexpr const char* kNumbersAlike =
    "Some numbers of these squares would be written alike, since numbers are shown with at most "
    "15 significant digits, and such a square has no single answer. "
    "Choose a larger distance or a smaller starting number.";

// Why a square of the progression cannot be drawn (kNumbersTooLarge or
// kNumbersAlike), or nullptr when it can: its numbers are drawable and no
// two of them have the same text.
const char* progressionRefusal(int n, double s, double d);

}  // namespace velmora
