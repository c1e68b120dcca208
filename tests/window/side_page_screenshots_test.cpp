// Pictures of the two side pages as the window shows them: each page's
// pictures must appear pixel for pixel inside their boxes in a capture of the
// whole window. On an X display (scripts/side-page-screenshots runs this under
// Xvfb) the capture is read back from the screen; with VELMORA_SCREENSHOT_DIR
// set, the captures are kept there as the README's screenshots.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <string>
#include <vector>

#include "case_names.h"
#include "gui_support.h"
#include "window/picture_images.h"

namespace velmora::test {
namespace {

struct PageShot {
  const char* name;
  const char* file;
  bool infoPage;
  std::vector<std::pair<ControlLookup<PictureBox>, pictures::Picture>> pictures;
};

void PrintTo(const PageShot& p, std::ostream* os) { *os << p.name; }

class SidePageScreenshotTest : public WindowTest, public ::testing::WithParamInterface<PageShot> {
 protected:
  // The window's pixels: from the screen where there is one, else as the
  // window paints itself.
  QImage capture() {
    if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
      // Without a window manager nobody carries out the maximise of start-up,
      // and the properties page reaches below the normal client area: the
      // window takes the whole (small) screen, as maximised.
      w().setGeometry(w().screen()->availableGeometry());
      QTest::qWait(200);
      return w().screen()->grabWindow(w().winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    QTest::qWait(100);  // let the page paint
    return w().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

TEST_P(SidePageScreenshotTest, PicturesAppearInTheirBoxes) {
  const PageShot& page = GetParam();
  if (page.infoPage) {
    QTest::mouseClick(infoButton(), Qt::LeftButton, {}, infoButton()->rect().center());
  } else {
    choosePropertiesItem()->trigger();
  }
  const QImage shot = capture();
  ASSERT_FALSE(shot.isNull());
  for (const auto& [lookup, picture] : page.pictures) {
    PictureBox* box = (this->*lookup)();
    ASSERT_TRUE(box->isVisible());
    const QImage image = pictureImage(picture);
    const QRect inside = box->contentsRect();
    const QPoint origin = box->mapTo(&w(), inside.topLeft()) * shot.devicePixelRatio();
    ASSERT_LE(origin.x() + inside.width(), shot.width());
    ASSERT_LE(origin.y() + inside.height(), shot.height());
    int wrong = 0;
    for (int y = 0; y < inside.height(); ++y) {
      for (int x = 0; x < inside.width(); ++x) {
        wrong += shot.pixel(origin.x() + x, origin.y() + y) != image.pixel(x, y);
      }
    }
    EXPECT_EQ(wrong, 0) << box->objectName().toStdString();
  }
  const QString dir = qEnvironmentVariable("VELMORA_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    ASSERT_TRUE(QDir().mkpath(dir));
    ASSERT_TRUE(shot.save(QDir(dir).filePath(QString::fromLatin1(page.file))));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TwoPages, SidePageScreenshotTest, ::testing::Values(
    PageShot{"InfoPage",       "info-page.png",       true,  {{&WindowControls::majorDiagonalPicture, pictures::Picture::MajorDiagonal}, {&WindowControls::minorDiagonalPicture, pictures::Picture::MinorDiagonal}}},
    PageShot{"PropertiesPage", "properties-page.png", false, {{&WindowControls::crossDiagonalsPicture, pictures::Picture::CrossDiagonals}, {&WindowControls::crossLinesPicture, pictures::Picture::CrossLines}, {&WindowControls::scatteredCrossDiagonalsPicture, pictures::Picture::ScatteredCrossDiagonals}, {&WindowControls::scatteredCrossLinesPicture, pictures::Picture::ScatteredCrossLines}}}),
    test::CaseName());
// clang-format on

}  // namespace
}  // namespace velmora::test
