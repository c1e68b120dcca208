// A sheet printer for tests: keeps every sheet's drawing, in the order sent.
#pragma once

#include <QString>

#include <vector>

#include "printing/sheet_printer.h"

namespace velmora::test {

class KeptSheets final : public SheetPrinter {
 public:
  bool ready(QString* problem) override {
    if (!available && problem != nullptr) *problem = QStringLiteral("no printer");
    return available;
  }
  bool printSheet(const Drawing& drawing, QWidget*) override {
    if (!available) return false;
    sheets.push_back(drawing);
    return true;
  }

  bool available = true;
  std::vector<Drawing> sheets;
};

}  // namespace velmora::test
