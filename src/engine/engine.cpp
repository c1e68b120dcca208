#include "engine/engine.h"

#include <cmath>

#include "shared/progression.h"

namespace velmora {

VelmoraEngine::VelmoraEngine(EngineHost& host) : host_(host) {}
VelmoraEngine::~VelmoraEngine() = default;

void VelmoraEngine::useSettings(const RunSettings& settings) {
  settings_ = settings;
  squareStart_ = settings.startNumber;
  startDigits_ = endsTextLength(settings.squareSize, settings.startNumber, settings.numberStep);
}

void VelmoraEngine::setRandomSource(RandomSource* source) {
  random_ = source != nullptr ? source : &ownRandom_;
}

void VelmoraEngine::seedRandom(std::uint64_t seed) { ownRandom_.seed(seed); }

double VelmoraEngine::randomDraw() { return random_->draw(); }

int VelmoraEngine::randomIndex(int m) { return static_cast<int>(std::floor(randomDraw() * m)) + 1; }

}  // namespace velmora
