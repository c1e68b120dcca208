/*
 * Each picture is drawn as a pixel grid, copied into an image and handed to its picture box, so
 * the boxes must exist before loadPictures runs.
 */
#include "window/picture_images.h"

#include "window/velmora.h"

namespace velmora {

QImage imageOfPixels(const pictures::PixelGrid& grid) {
  // The new image's pixels start uninitialised; the loops below write every one.
  QImage image(grid.width, grid.height, QImage::Format_RGB32);
  for (int y = 0; y < grid.height; ++y) {
    // The cast holds because Format_RGB32 stores each pixel as one 32-bit QRgb.
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < grid.width; ++x) {
      const pictures::Rgb p = grid.at(x, y);
      // qRgb sets alpha to 255, so pure red becomes 0xffff0000.
      line[x] = qRgb(p.red, p.green, p.blue);
    }
  }
  return image;
}

QImage pictureImage(pictures::Picture picture) { return imageOfPixels(pictures::drawPicture(picture)); }

void Velmora::loadPictures() {
  using pictures::Picture;
  majorDiagonalPicture->setPicture(pictureImage(Picture::MajorDiagonal));
  minorDiagonalPicture->setPicture(pictureImage(Picture::MinorDiagonal));
  crossDiagonalsPicture->setPicture(pictureImage(Picture::CrossDiagonals));
  scatteredCrossLinesPicture->setPicture(pictureImage(Picture::ScatteredCrossLines));
  scatteredCrossDiagonalsPicture->setPicture(pictureImage(Picture::ScatteredCrossDiagonals));
  crossLinesPicture->setPicture(pictureImage(Picture::CrossLines));
}

}  // namespace velmora
