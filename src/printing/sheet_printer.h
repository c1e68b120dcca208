// Where the batch run sends its finished sheets. The window prints to the
// system's default printer; tests keep the sheets to look at them.
#pragma once

#include <QRect>
#include <QSizeF>
#include <QString>

#include <utility>

#include "engine/drawing_surface.h"

class QPainter;
class QWidget;

namespace velmora {

// The part of the client area that a sheet shows: the page of 753 × 530 from
// the top left corner with a margin below, and room to its right for the tile
// labels (which stand at x 759 at most).
inline constexpr QRect kSheetRegion{0, 0, 792, 538};

class SheetPrinter {
 public:
  virtual ~SheetPrinter() = default;
  // True when sheets can be sent; otherwise `problem` says why, in words for
  // the user.
  virtual bool ready(QString* problem) = 0;
  // Sends one sheet: the drawing and the visible controls of `client` (the
  // client area the drawing lies on; may be null) over kSheetRegion. False
  // when the sheet could not be sent.
  virtual bool printSheet(const Drawing& drawing, QWidget* client) = 0;
};

// Paints a sheet into a target area of `size` device units at the painter's
// origin: the region scaled with its aspect ratio kept to fill the area and
// centred in it, the drawing replayed as boxes and text, the visible
// controls of `client` over it.
void paintSheet(QPainter& painter, QSizeF size, const Drawing& drawing, QWidget* client);

// One print job per sheet on the system's default printer, at the printer's
// full resolution, in the orientation that suits the region (landscape).
class SystemSheetPrinter final : public SheetPrinter {
 public:
  // The name under which the jobs appear in the printer's queue.
  explicit SystemSheetPrinter(QString documentName = QStringLiteral("Velmora"))
      : documentName_(std::move(documentName)) {}
  bool ready(QString* problem) override;
  bool printSheet(const Drawing& drawing, QWidget* client) override;

 private:
  QString documentName_;
};

}  // namespace velmora
