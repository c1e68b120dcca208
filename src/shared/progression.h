// The numbers of a square, s, s + d, …, s + d·(n² − 1), and whether they
// can be told apart as the program writes them.
#pragma once

namespace velmora {

// The number of rank r (1 … n²) of the progression that starts at s and
// steps by d. The square engine writes every cell through this one formula,
// so that a check of the progression sees the very numbers the cells get.
inline double progressionNumber(double s, double d, double rank) { return s + d * (rank - 1); }

// True when no two of the n² numbers of the progression have the same
// numberText, so that every cell of a square, and every answer of a puzzle,
// reads as a number of its own. Exact, and fast enough to run for every
// square of a run.
bool numbersDistinctAsShown(int n, double s, double d);

// The same question answered the long way, by writing all n² texts and
// looking for two alike; the reference that the fast form is tested against.
bool numberTextsAllDistinct(int n, double s, double d);

}  // namespace velmora
