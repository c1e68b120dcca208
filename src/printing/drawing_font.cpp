#include "printing/drawing_font.h"

#include "printing/program_face.h"

#include <QString>

#include <cmath>

namespace velmora {

namespace {

constexpr double kDrawingPointSize = 9.75;
constexpr double kDrawingUnitsPerInch = 96;

// The numbers are drawn in the same face as every control.
QString drawingFamily() { return programFaceFamily(); }

}  // namespace

QFont drawingFont() {
  QFont font(drawingFamily());
  font.setPointSizeF(kDrawingPointSize);
  font.setWeight(QFont::Normal);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont drawingFontInDrawingUnits() {
  QFont font = drawingFont();
  font.setPixelSize(static_cast<int>(std::lround(kDrawingPointSize * kDrawingUnitsPerInch / 72)));
  return font;
}

}  // namespace velmora
