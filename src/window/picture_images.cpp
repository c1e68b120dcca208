#include "window/picture_images.h"

namespace velmora {

QImage imageOfPixels(const pictures::PixelGrid& grid) {
  QImage image(grid.width, grid.height, QImage::Format_RGB32);
  for (int y = 0; y < grid.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < grid.width; ++x) {
      const pictures::Rgb p = grid.at(x, y);
      line[x] = qRgb(p.red, p.green, p.blue);
    }
  }
  return image;
}

QImage pictureImage(int number) { return imageOfPixels(pictures::drawPicture(number)); }

}  // namespace velmora
