// Where the batch run sends its finished sheets. The window prints to the
// system's default printer through CUPS; tests keep the sheets to look at
// them.
#pragma once

#include <QRect>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

#include "layout/drawing_surface.h"
#include "layout/page_geometry.h"
#include "shared/state.h"

class QPainter;
class QWidget;

namespace velmora {

// The part of the client area that a sheet shows (layout/page_geometry.h).
inline constexpr QRect kSheetRegion{0, 0, page::kSheetWidth, page::kSheetHeight};

class SheetPrinter {
 public:
  // One event point of a wait for the print system: pending events run (the
  // call sleeps until one comes or the printer's request ends) and the answer
  // is whether the run was stopped meanwhile; the printer then gives the
  // request up. Empty: the printer waits without letting events run.
  using WaitPoint = std::function<bool()>;

  virtual ~SheetPrinter() = default;
  // Chooses where every sheet of a run goes, once at its start: the printer,
  // its page and its options. Failed when nothing can be printed; `problem`
  // (may be null) then says why, in words for the user.
  virtual PrintOutcome chooseRunPrinter(const WaitPoint& wait, QString* problem) = 0;
  // Sends one sheet to the run's printer: the drawing and the visible
  // controls of `client` (the client area the drawing lies on; may be null)
  // over kSheetRegion. Failed when the sheet could not be sent; `problem`
  // (may be null) then says why, in words for the user, and nothing of the
  // sheet is left waiting to print.
  virtual PrintOutcome printSheet(const Drawing& drawing, QWidget* client, const WaitPoint& wait,
                                  QString* problem) = 0;
};

// Paints a sheet into a target `area` of device units at the painter's
// origin: the region scaled with its aspect ratio kept to fill the area and
// centred in it, the drawing replayed as boxes and text, the visible
// controls of `client` over it.
void paintSheet(QPainter& painter, QSizeF area, const Drawing& drawing, QWidget* client);

// One print job per sheet on the printer that `lp` would use (the server
// that libcups is pointed at, the user's LPDEST, PRINTER and lpoptions), with
// the options that lp would send it: a PDF page of the user's page size, or
// else the printer's default one, at the printer's resolution, in the
// orientation that suits the region (landscape).
//
// Every request to the print system runs on a thread of its own while the
// calling thread waits at event points, so that a print system that does not
// answer never freezes the window; a stop gives the request up, and a
// request left without any answer for `answerLimit` fails.
//
// A sheet goes to the scheduler in a single request together with its
// document, and the document follows only once the scheduler has answered
// that it will read it: a job exists only once its whole sheet has arrived,
// so a sheet cut off on the way, refused or given up leaves no job behind.
// What a stop can still leave: a sheet whose whole document had gone to the
// scheduler before it stood still becomes a job once it goes on, and a sheet
// whose job was made but whose answer had not come yet stays printed.
class SystemSheetPrinter final : public SheetPrinter {
 public:
  // How long a request may wait for any answer from the print system.
  static constexpr std::chrono::milliseconds kAnswerLimit{20000};

  // `documentName`: the name under which the jobs appear in the printer's
  // queue.
  explicit SystemSheetPrinter(QString documentName = QStringLiteral("Velmora"),
                              std::chrono::milliseconds answerLimit = kAnswerLimit);
  ~SystemSheetPrinter() override;
  SystemSheetPrinter(const SystemSheetPrinter&) = delete;
  SystemSheetPrinter& operator=(const SystemSheetPrinter&) = delete;

  // Tells apart a print system that cannot be reached or does not answer,
  // one without any printer, and one whose printers include no default
  // printer.
  PrintOutcome chooseRunPrinter(const WaitPoint& wait, QString* problem) override;
  // Chooses the printer first when no run has chosen one.
  PrintOutcome printSheet(const Drawing& drawing, QWidget* client, const WaitPoint& wait,
                          QString* problem) override;

  // The run's printer, its page and options.
  struct RunPrinter;

 private:
  QString documentName_;
  std::chrono::milliseconds answerLimit_;
  std::unique_ptr<RunPrinter> runPrinter_;
};

}  // namespace velmora
