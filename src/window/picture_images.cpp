#include "window/picture_images.h"

#include "window/velmora.h"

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

void Velmora::loadPictures() {
  Picture1->setPicture(pictureImage(1));
  Picture2->setPicture(pictureImage(2));
  Picture3->setPicture(pictureImage(3));
  Picture4->setPicture(pictureImage(4));
  Picture5->setPicture(pictureImage(5));
  Picture6->setPicture(pictureImage(6));
}

}  // namespace velmora
