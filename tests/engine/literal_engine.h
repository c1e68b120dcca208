// The blank phase written out step by step, as a reference for the engine's
// indexed forms: every dependency test resets the whole queue and walks every
// cell of every line it follows, every candidate evaluation walks every line.
// It shares the engine's fields, so both forms can be compared field by field.
#pragma once

#include "engine/engine.h"

namespace velmora::testing {

class LiteralEngine : public VelmoraEngine {
 public:
  void literalTestBlankSolvable() { literalWalk(false); }
  void literalCheckBlankDependencies() { literalWalk(true); }
  bool literalIsOnSeedLine(int col, int row);
  void literalMeasureRuleLine(BlankRule rule);
  void literalEvaluateCandidateRules();
  void literalTryRandomCell();
  void literalScanForBlankCell();
  void literalFirstFitShape(BlankRule first, PropertyLevel level);
  void literalMakePuzzleBlanks();

 protected:
  // How far the engine's last search wrote the queue; a comparison that puts
  // the fields back puts this back with them.
  int& queueWritten() { return queueWritten_; }

 private:
  void literalWalk(bool variant);
};

}  // namespace velmora::testing
