// Where the batch run sends its finished sheets. The window prints to the
// system's default printer through CUPS; tests keep the sheets to look at
// them.
#pragma once

#include <QRect>
#include <QSizeF>
#include <QString>

#include <utility>

#include "layout/drawing_surface.h"
#include "layout/page_geometry.h"

class QPainter;
class QWidget;

namespace velmora {

// The part of the client area that a sheet shows (layout/page_geometry.h).
inline constexpr QRect kSheetRegion{0, 0, page::kSheetWidth, page::kSheetHeight};

class SheetPrinter {
 public:
  virtual ~SheetPrinter() = default;
  // True when sheets can be sent; otherwise `problem` (may be null) says why,
  // in words for the user.
  virtual bool ready(QString* problem) = 0;
  // Sends one sheet: the drawing and the visible controls of `client` (the
  // client area the drawing lies on; may be null) over kSheetRegion. False
  // when the sheet could not be sent; `problem` (may be null) then says why,
  // in words for the user, and nothing of the sheet is left waiting to print.
  virtual bool printSheet(const Drawing& drawing, QWidget* client, QString* problem) = 0;
};

// Paints a sheet into a target `area` of device units at the painter's
// origin: the region scaled with its aspect ratio kept to fill the area and
// centred in it, the drawing replayed as boxes and text, the visible
// controls of `client` over it.
void paintSheet(QPainter& painter, QSizeF area, const Drawing& drawing, QWidget* client);

// One print job per sheet on the default printer of CUPS (the server that
// libcups is pointed at): a PDF page of the printer's default page size, at
// its full resolution, in the orientation that suits the region (landscape).
// Each sheet goes to the scheduler in a single request together with its
// document, so a job exists only once its whole sheet has arrived: a sheet
// cut off on the way (the scheduler stopping, or refusing the document)
// leaves no empty or partial job behind.
class SystemSheetPrinter final : public SheetPrinter {
 public:
  // The name under which the jobs appear in the printer's queue.
  explicit SystemSheetPrinter(QString documentName = QStringLiteral("Velmora"))
      : documentName_(std::move(documentName)) {}
  // Tells apart a print system that cannot be reached, one without any
  // printer, and one whose printers include no default printer.
  bool ready(QString* problem) override;
  bool printSheet(const Drawing& drawing, QWidget* client, QString* problem) override;

 private:
  QString documentName_;
};

}  // namespace velmora
