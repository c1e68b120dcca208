#include "printing/program_face.h"

#include <QFontDatabase>

#include <cstdio>

namespace velmora {

namespace {
// The full-width face (Liberation Sans) overflows six captions of the window
// by 0.3 to 6 pixels; the narrow one leaves every caption room.
constexpr const char* kFaceFamily = "Liberation Sans Narrow";
constexpr const char* kFacePackage = "fonts-liberation";
}  // namespace

QString programFaceFamily() {
  static const QString family = [] {
    QString wanted = QString::fromLatin1(kFaceFamily);
    // Without it fontconfig substitutes another face, whose captions may be
    // clipped: the program still starts, and says what to install.
    if (!QFontDatabase::hasFamily(wanted)) {
      std::fprintf(stderr,
                   "velmora: font \"%s\" not found, captions may be clipped (install the package %s)\n",
                   kFaceFamily, kFacePackage);
    }
    return wanted;
  }();
  return family;
}

}  // namespace velmora
