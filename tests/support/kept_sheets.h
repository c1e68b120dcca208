// Sheet printers for tests: one that keeps every sheet's drawing, in the
// order sent, and one that hands each sheet on to another printer with a
// hook after it.
#pragma once

#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include "printing/sheet_printer.h"

namespace velmora::test {

class KeptSheets final : public SheetPrinter {
 public:
  PrintOutcome chooseRunPrinter(const WaitPoint&, QString* problem) override {
    if (!available && problem != nullptr) *problem = QStringLiteral("no printer");
    return available ? PrintOutcome::Done : PrintOutcome::Failed;
  }
  PrintOutcome printSheet(const Drawing& drawing, QWidget*, const WaitPoint&, QString* problem) override {
    ++attempts;
    if (!available || (failFromSheet > 0 && attempts >= failFromSheet)) {
      if (problem != nullptr) *problem = available ? failure : QStringLiteral("no printer");
      return PrintOutcome::Failed;
    }
    sheets.push_back(drawing);
    return PrintOutcome::Done;
  }

  bool available = true;
  // The sheet, counting from 1, from which on every sheet fails with
  // `failure` as its reason, as when the printer goes away in the middle of
  // a run; 0: none fails.
  int failFromSheet = 0;
  QString failure = QStringLiteral("the printer went away");
  // Every sheet handed over, kept or not.
  int attempts = 0;
  std::vector<Drawing> sheets;
};

// Hands every sheet on to `target` and then calls `afterSheet` with the
// sheet's number (counting from 1) and whether it was printed: a run-level
// test stops a private scheduler there, between two sheets of a real run.
class ForwardingSheetPrinter final : public SheetPrinter {
 public:
  ForwardingSheetPrinter(SheetPrinter& target, std::function<void(int sheet, bool printed)> afterSheet)
      : target_(target), afterSheet_(std::move(afterSheet)) {}
  PrintOutcome chooseRunPrinter(const WaitPoint& wait, QString* problem) override {
    return target_.chooseRunPrinter(wait, problem);
  }
  PrintOutcome printSheet(const Drawing& drawing, QWidget* client, const WaitPoint& wait,
                          QString* problem) override {
    const PrintOutcome outcome = target_.printSheet(drawing, client, wait, problem);
    ++sheets_;
    if (afterSheet_) afterSheet_(sheets_, outcome == PrintOutcome::Done);
    return outcome;
  }
  int sheets() const { return sheets_; }

 private:
  SheetPrinter& target_;
  std::function<void(int sheet, bool printed)> afterSheet_;
  int sheets_ = 0;
};

}  // namespace velmora::test
