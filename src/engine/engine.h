// The square engine: construction of complete squares and the blank phase.
// Its procedures take no arguments and talk through the shared fields, as the
// window's procedures do; what it needs from the platform comes through the
// virtual hooks below, which the window implements and tests replace.
#pragma once

#include <memory>
#include <string>

#include "shared/random.h"
#include "shared/state.h"

namespace velmora {

class VelmoraEngine : public VelmoraState {
 public:
  VelmoraEngine();
  virtual ~VelmoraEngine();
  VelmoraEngine(const VelmoraEngine&) = delete;
  VelmoraEngine& operator=(const VelmoraEngine&) = delete;

  // --- platform hooks ---
  // An event point: pending window events may run here; callers test
  // runState right after.
  virtual void letEventsRun() {}
  // The "Choose Random Starting Number" box (Check1), read at every square.
  virtual bool randomStartTicked() const { return randomStartTickedValue; }
  // The text of the "Allow how many random starting numbers?" box (Text7).
  virtual std::string randomStartCountText() const { return randomStartCountTextValue; }

  // Stand-ins for the two controls when no window provides them (tests,
  // benchmarks).
  bool randomStartTickedValue = false;
  std::string randomStartCountTextValue = "10";

  // --- random draws ---
  // The one generator; the engine owns a Mersenne twister unless a caller
  // puts another source in its place (not owned).
  void setRandomSource(RandomSource* source);
  void seedRandom(std::uint64_t seed);
  double randomDraw();
  // A random index 1 … m: the whole part of draw × m, plus 1.
  double randomIndex(double m);

  // --- construction of a complete square ---
  // Leaves constructionStopped = true when a stop request ended it early;
  // the caller then ends its run without drawing anything.
  void buildCompleteSquare();
  bool constructionStopped = false;
  void chooseRandomStartNumber();
  void clearSquareGrid();
  void clearPathRecords();
  void placeGeneratorOrigin();
  void mainsub2();  // layGeneratorLines
  void layGeneratorLines() { mainsub2(); }
  void fillFromGeneratorLines();
  void applyStartAndDistance();

  // --- blank phase (rule lines, solvability test, candidates, shapes) ---
  // BEGIN blank-phase declarations
  // END blank-phase declarations

 private:
  MersenneRandom ownRandom_;
  RandomSource* random_ = &ownRandom_;
};

}  // namespace velmora
