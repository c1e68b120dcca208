/*
 * Writes the shared enums to a stream as text for messages and tests. Each operator switches over
 * the values it knows and otherwise prints the type's name with the number in brackets, so a value
 * cast from a stray integer stays visible.
 */
#include "shared/state.h"

#include <ostream>

namespace velmora {

std::ostream& operator<<(std::ostream& os, BlankRule rule) {
  static constexpr const char* kGroups[] = {"CrossDiagonal", "ScatteredCrossDiagonal", "CrossLine",
                                            "ScatteredCrossLine"};
  static constexpr const char* kXEnds[] = {"", "UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
  static constexpr const char* kPlusEnds[] = {"", "Top", "Left", "Right", "Bottom"};
  const int code = codeOf(rule);
  switch (rule) {
    case BlankRule::None:
      return os << "None";
    case BlankRule::Row:
      return os << "Row";
    case BlankRule::Column:
      return os << "Column";
    case BlankRule::BrokenAntiDiagonal:
      return os << "BrokenAntiDiagonal";
    case BlankRule::BrokenMainDiagonal:
      return os << "BrokenMainDiagonal";
    default:
      break;
  }
  // Keeps codes outside 5 … 24 away from the array indexing below; kFreeQueueEntry, for one,
  // prints as BlankRule(-1).
  if (!isFigureRule(rule)) return os << "BlankRule(" << code << ")";
  // Figure codes run in fives from 5 on: code 17 gives 12 / 5 = group 2 and 12 % 5 = placement 2.
  // Placement 0 has an empty ending, so code 15 prints plain CrossLine.
  const int group = (code - 5) / 5;
  const int placement = (code - 5) % 5;
  return os << kGroups[group] << (group % 2 == 0 ? kXEnds : kPlusEnds)[placement];
}

std::ostream& operator<<(std::ostream& os, RunState state) {
  switch (state) {
    case RunState::Running:
      return os << "Running";
    case RunState::Puzzle:
      return os << "Puzzle";
    case RunState::Stop:
      return os << "Stop";
    case RunState::NextSquare:
      return os << "NextSquare";
  }
  // Reached by a value without a name, such as 1. The cast to int matters: as an int8_t the value
  // would go out as a character.
  return os << "RunState(" << static_cast<int>(state) << ")";
}

std::ostream& operator<<(std::ostream& os, PrintMode mode) {
  switch (mode) {
    case PrintMode::Completed:
      return os << "Completed";
    case PrintMode::Puzzles:
      return os << "Puzzles";
    case PrintMode::Both:
      return os << "Both";
  }
  return os << "PrintMode(" << static_cast<int>(mode) << ")";
}

std::ostream& operator<<(std::ostream& os, DifficultyLevel level) {
  switch (level) {
    case DifficultyLevel::Easy:
      return os << "Easy";
    case DifficultyLevel::Challenging:
      return os << "Challenging";
  }
  return os << "DifficultyLevel(" << static_cast<int>(level) << ")";
}

std::ostream& operator<<(std::ostream& os, PropertyLevel level) {
  switch (level) {
    case PropertyLevel::Off:
      return os << "Off";
    case PropertyLevel::OnlyMain:
      return os << "OnlyMain";
    case PropertyLevel::All:
      return os << "All";
  }
  return os << "PropertyLevel(" << static_cast<int>(level) << ")";
}

}  // namespace velmora
