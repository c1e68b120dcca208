/*
 * Takes in the run's settings, supplies random draws and puts ready-made grids in place. Index
 * draws go through randomDraw, which reads whichever source random_ points at, so replacing the
 * source steers both.
 */
#include "engine/engine.h"

#include <cmath>
#include <ostream>

#include "shared/progression.h"

namespace velmora {

std::ostream& operator<<(std::ostream& os, BlankPhaseEnd end) {
  switch (end) {
    case BlankPhaseEnd::CountMet:
      return os << "CountMet";
    case BlankPhaseEnd::NoCellLeft:
      return os << "NoCellLeft";
    case BlankPhaseEnd::Stopped:
      return os << "Stopped";
  }
  // The cast matters: the enum's base is std::int8_t, which a stream would print as a character.
  return os << "BlankPhaseEnd(" << static_cast<int>(end) << ")";
}

VelmoraEngine::VelmoraEngine(EngineHost& host) : host_(host) {}
VelmoraEngine::~VelmoraEngine() = default;

void VelmoraEngine::useSettings(const RunSettings& settings) {
  settings_ = settings;
  squareStart_ = settings.startNumber;
  startDigits_ = endsTextLength(settings.squareSize, settings.startNumber, settings.numberStep);
}

void VelmoraEngine::setRandomSource(RandomSource* source) {
  // Null brings back the engine's own generator.
  random_ = source != nullptr ? source : &ownRandom_;
}

void VelmoraEngine::seedRandom(std::uint64_t seed) { ownRandom_.seed(seed); }

double VelmoraEngine::randomDraw() { return random_->draw(); }

// With draws in [0, 1) the result stays within 1 … m: 0.5 with m = 25 gives 12.5, then 12, then
// 13.
int VelmoraEngine::randomIndex(int m) { return static_cast<int>(std::floor(randomDraw() * m)) + 1; }

void VelmoraEngine::placeSquare(const Grid& square) {
  answerGrid_ = square;
  puzzleGrid_ = square;
}

void VelmoraEngine::placePuzzle(const Grid& puzzle, PuzzleSeed seed) {
  puzzleGrid_ = puzzle;
  seed_ = seed;
}

}  // namespace velmora
