#include "printing/drawing_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <cmath>

namespace velmora {

namespace {

constexpr double kDrawingPointSize = 9.75;
constexpr double kDrawingUnitsPerInch = 96;

QString drawingFamily() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    // Without the file, the system's own sans serif face still gives readable numbers.
    return families.isEmpty() ? QStringLiteral("Liberation Sans") : families.front();
  }();
  return family;
}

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
