#include "window/program_face.h"

#include <QFontDatabase>
#include <QStringList>

namespace velmora {

namespace {
// The full-width face (Liberation Sans) overflows six captions of the window
// by 0.3 to 6 pixels; the narrow one leaves every caption room.
constexpr const char* kFaceFile = "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf";
constexpr const char* kFaceFamily = "Liberation Sans Narrow";
}  // namespace

QString programFaceFamily() {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFaceFile));
    const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    return families.isEmpty() ? QString::fromLatin1(kFaceFamily) : families.first();
  }();
  return family;
}

}  // namespace velmora
