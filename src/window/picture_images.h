// The six pictures as images for the window's picture boxes, drawn at
// start-up from their pixel grids (resources/pictures.h).
#pragma once

#include <QImage>

#include "resources/pictures.h"

namespace velmora {

// The image of a pixel grid, pixel for pixel, in 32-bit RGB.
QImage imageOfPixels(const pictures::PixelGrid& grid);

QImage pictureImage(pictures::Picture picture);

}  // namespace velmora
