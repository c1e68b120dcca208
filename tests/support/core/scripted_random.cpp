#include "core/scripted_random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmora {

namespace {
ScriptedRandom::WhenOutOfDraws whenOutOfDraws = ScriptedRandom::WhenOutOfDraws::Throw;
}  // namespace

void ScriptedRandom::setWhenOutOfDraws(WhenOutOfDraws action) { whenOutOfDraws = action; }

double ScriptedRandom::draw() {
  if (taken_ < draws_.size()) return draws_[taken_++];
  const std::string what = "the scripted draws ran out: draw " + std::to_string(taken_ + 1) +
                           " was asked of a script of " + std::to_string(draws_.size()) + " draws";
  ADD_FAILURE() << what;
  if (whenOutOfDraws == WhenOutOfDraws::AbortProgram) {
    // The failure above is written to standard output, which a pipe (CTest)
    // buffers: it must reach the log before the program ends.
    std::fflush(stdout);
    std::fflush(stderr);
    std::abort();
  }
  throw OutOfDraws(what);
}

}  // namespace velmora
