/*
 * Routes the engine's random draws through one replaceable source.
 */
#include "engine/engine.h"

#include <cmath>

namespace velmora {

VelmoraEngine::VelmoraEngine() = default;
VelmoraEngine::~VelmoraEngine() = default;

void VelmoraEngine::setRandomSource(RandomSource* source) {
  // Null puts the engine's own generator back.
  random_ = source != nullptr ? source : &ownRandom_;
}

void VelmoraEngine::seedRandom(std::uint64_t seed) { ownRandom_.seed(seed); }

double VelmoraEngine::randomDraw() { return random_->draw(); }

// With m = 5, a draw of 0.99 gives 4 + 1 = 5.
int VelmoraEngine::randomIndex(int m) { return static_cast<int>(std::floor(randomDraw() * m)) + 1; }

}  // namespace velmora
