#include "printing/sheet_printer.h"

#include <cups/cups.h>

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "printing/client_drawing.h"
#include "printing/cups_handles.h"

namespace velmora {

namespace {

const QString kMakeSureCupsRuns =
    QStringLiteral("Make sure that the print service (cupsd) is running and start the run again.");

QString noPrinterText() {
  return QStringLiteral(
      "No printer is set up on this computer, so nothing can be printed.\n"
      "Set up a default printer and start the run again.");
}

QString noDefaultPrinterText() {
  return QStringLiteral(
      "No printer is chosen as the default printer on this computer, so nothing can be printed.\n"
      "Choose a default printer and start the run again.");
}

QString unreachableText() {
  return QStringLiteral("The print system (CUPS) cannot be reached, so nothing can be printed.\n") +
         kMakeSureCupsRuns;
}

QString secondsText(std::chrono::milliseconds limit) {
  const double seconds = static_cast<double>(limit.count()) / 1000;
  return QStringLiteral("%1 second%2").arg(seconds).arg(seconds == 1 ? "" : "s");
}

QString noAnswerText(std::chrono::milliseconds limit) {
  return QStringLiteral("The print system (CUPS) did not answer within %1, so nothing can be printed.\n")
             .arg(secondsText(limit)) +
         kMakeSureCupsRuns;
}

// The texts of a sheet that was not printed say what became of that sheet;
// the run tells what became of the rest.
QString sheetUnreachableText() {
  return QStringLiteral(
             "The print system (CUPS) could not be reached for this sheet, so it was not printed.\n") +
         kMakeSureCupsRuns;
}

QString sheetNoAnswerText(std::chrono::milliseconds limit) {
  return QStringLiteral("The print system (CUPS) did not answer within %1, so the sheet was not printed.\n")
             .arg(secondsText(limit)) +
         kMakeSureCupsRuns;
}

QString lostOnTheWayText() {
  return QStringLiteral(
             "The print system (CUPS) stopped while the sheet was being sent, so the sheet was not "
             "printed.\n") +
         kMakeSureCupsRuns;
}

QString refusedText(const QString& printer, const QString& reason) {
  return QStringLiteral(
             "The printer \"%1\" did not take the sheet (%2), so the sheet was not printed.\n"
             "Check the printer and start the run again.")
      .arg(printer, reason);
}

QString refusedWithReasonText(const QString& printer, const QString& why) {
  return QStringLiteral(
             "The printer \"%1\" is not accepting jobs (\"%2\"), so the sheet was not printed.\n"
             "Check the printer and start the run again.")
      .arg(printer, why);
}

QString notWrittenText(const QString& reason) {
  return QStringLiteral(
             "The sheet could not be prepared for the printer (%1), so it was not printed.\n"
             "Start the run again once that is put right.")
      .arg(reason);
}

using cups::Connection;
using cups::Destination;
using cups::DestinationInfo;
using cups::Message;
using Clock = std::chrono::steady_clock;

// What a request on its own thread shares with the thread that waits for
// it: whether it has ended, whether the waiting side gave it up, and when the
// print system last answered anything.
class PendingRequest {
 public:
  PendingRequest(std::chrono::milliseconds limit, QAbstractEventDispatcher* waiter)
      : limit_(limit), waiter_(waiter) {
    madeProgress();
  }

  // --- the request's side ---
  void madeProgress() { lastProgress_.store(Clock::now().time_since_epoch().count()); }
  // Asked by libcups whenever the socket has been quiet for a poll interval.
  bool keepWaiting() {
    if (givenUp_.load()) return false;
    const Clock::time_point last{Clock::duration(lastProgress_.load())};
    if (Clock::now() - last < limit_) return true;
    timedOut_.store(true);
    return false;
  }
  // httpConnect2 gives a connection up once this is set.
  int* connectCancel() { return &connectCancel_; }
  void finish() {
    const std::lock_guard<std::mutex> lock(waiterGuard_);
    finished_.store(true);
    if (waiter_ != nullptr) waiter_->wakeUp();
  }

  // --- the waiting side ---
  bool finished() const { return finished_.load(); }
  // The waiting side goes on at once; the request ends on its own thread
  // and wakes nobody.
  void giveUp() {
    const std::lock_guard<std::mutex> lock(waiterGuard_);
    givenUp_.store(true);
    waiter_ = nullptr;
    std::atomic_ref<int>(connectCancel_).store(1);
  }

  bool givenUp() const { return givenUp_.load(); }
  bool timedOut() const { return timedOut_.load(); }
  std::chrono::milliseconds limit() const { return limit_; }
  // How long libcups waits on a quiet socket before it asks keepWaiting
  // again. libcups also waits that long, without asking, for the body of
  // an answer whose head has come, so it must not be short.
  double pollSeconds() const { return std::min(1.0, static_cast<double>(limit_.count()) / 1000); }

 private:
  const std::chrono::milliseconds limit_;
  std::mutex waiterGuard_;
  QAbstractEventDispatcher* waiter_;
  std::atomic<Clock::rep> lastProgress_{0};
  std::atomic<bool> givenUp_{false};
  std::atomic<bool> timedOut_{false};
  std::atomic<bool> finished_{false};
  int connectCancel_ = 0;
};

int keepWaiting(http_t* /*http*/, void* request) {
  return static_cast<PendingRequest*>(request)->keepWaiting() ? 1 : 0;
}

// Runs `work` on a thread of its own while this thread waits at the event
// points of `wait`. False when the run was stopped first: the request is
// given up and left to end on its own thread, which owns all it uses (the
// `work` holds what it needs) and sends nothing more. Without `wait` the work
// runs here.
bool runWhileEventsRun(const std::shared_ptr<PendingRequest>& request, const SheetPrinter::WaitPoint& wait,
                       std::function<void()> work) {
  if (!wait) {
    work();
    return true;
  }
  std::thread([request, work = std::move(work)] {
    work();
    request->finish();
  }).detach();
  while (!request->finished()) {
    if (wait()) {
      request->giveUp();
      return false;
    }
  }
  return true;
}

// Where libcups is pointed at (CUPS_SERVER, client.conf or the local
// scheduler), read on the calling thread.
struct SchedulerAddress {
  QByteArray host = cupsServer();
  int port = ippPort();
  http_encryption_t encryption = cupsEncryption();
};

// A connection on the request's thread, bounded by the answer limit and
// given up on a stop; its waits ask the request whether to go on.
Connection connectForRequest(const SchedulerAddress& address, PendingRequest& request) {
  Connection http(httpConnect2(address.host.constData(), address.port, nullptr, AF_UNSPEC, address.encryption,
                               1, static_cast<int>(request.limit().count()), request.connectCancel()));
  if (http) {
    httpSetTimeout(http.get(), request.pollSeconds(), keepWaiting, &request);
    request.madeProgress();
  }
  return http;
}

// The printer's page for the sheet, turned to suit the region. The margins
// are the printer's for the page upright, as Qt's own printer kept them.
QPageLayout pageLayoutOf(const cups_size_t& size) {
  const QPageSize pageSize(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, QString(),
                           QPageSize::FuzzyMatch);
  const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
  return QPageLayout(
      pageSize,
      kSheetRegion.width() >= kSheetRegion.height() ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
      QPageLayout::Millimeter);
}

// A page for a printer that names none.
constexpr cups_size_t kFallbackPage{"iso_a4_210x297mm", 21000, 29700, 0, 0, 0, 0};
// The resolution for a printer that names none: the sheet is drawn as
// vectors and text, so this only sets how finely places are rounded.
constexpr int kFallbackResolution = 1200;

}  // namespace

namespace {

// Where a sheet goes: what the request that sends it needs of the printer.
struct SheetTarget {
  QString name;         // the queue's name, for messages
  QByteArray uri;       // its printer-uri
  QByteArray resource;  // where its requests go
};

}  // namespace

struct SystemSheetPrinter::RunPrinter {
  SheetTarget target;
  Destination destination;  // with the options the user's lpoptions give it
  QByteArray media;         // the page's name
  QPageLayout page;
  int resolution = kFallbackResolution;
};

namespace {

// What the request that chooses the run's printer found.
struct PrinterChoice {
  std::unique_ptr<SystemSheetPrinter::RunPrinter> printer;
  QString problem;
};

// The run's printer on the request's thread: the destination that lp
// would use (cupsGetNamedDest with no name: LPDEST, PRINTER, the user's
// lpoptions, the server's default, instances included), with its options,
// and its page: the user's media or PageSize when the printer has it, else
// its default.
PrinterChoice choosePrinter(const SchedulerAddress& address, PendingRequest& request) {
  PrinterChoice choice;
  const Connection http = connectForRequest(address, request);
  if (!http) {
    choice.problem = unreachableText();
    return choice;
  }
  Destination destination(cupsGetNamedDest(http.get(), nullptr, nullptr));
  if (!destination) {
    const ipp_status_t status = cupsLastError();
    if (request.timedOut()) {
      choice.problem = noAnswerText(request.limit());
    } else if (status == IPP_STATUS_ERROR_NOT_FOUND || status <= IPP_STATUS_OK_CONFLICTING) {
      // Whether there is any printer tells the two apart.
      cups_dest_t* all = nullptr;
      const int count = cupsGetDests2(http.get(), &all);
      const ipp_status_t listed = cupsLastError();
      cupsFreeDests(count, all);
      if (count > 0) {
        choice.problem = noDefaultPrinterText();
      } else if (request.timedOut()) {
        choice.problem = noAnswerText(request.limit());
      } else if (listed <= IPP_STATUS_OK_CONFLICTING || listed == IPP_STATUS_ERROR_NOT_FOUND) {
        choice.problem = noPrinterText();
      } else {
        choice.problem = unreachableText();
      }
    } else {
      choice.problem = unreachableText();
    }
    return choice;
  }
  request.madeProgress();

  auto printer = std::make_unique<SystemSheetPrinter::RunPrinter>();
  cups_dest_t* dest = destination.get();
  SheetTarget& target = printer->target;
  target.name = QString::fromUtf8(dest->name);
  const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
  char assembled[HTTP_MAX_URI];
  if (uri == nullptr) {
    httpAssembleURIf(HTTP_URI_CODING_ALL, assembled, sizeof assembled, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", dest->name);
    uri = assembled;
  }
  target.uri = uri;
  char scheme[32], user[256], host[256], resource[1024];
  int port = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host, sizeof host,
                      &port, resource, sizeof resource) >= HTTP_URI_STATUS_OK) {
    target.resource = resource;
  } else {
    target.resource = QByteArray("/printers/") + dest->name;
  }

  const DestinationInfo info(cupsCopyDestInfo(http.get(), dest));
  if (!info && request.timedOut()) {
    choice.problem = noAnswerText(request.limit());
    return choice;
  }
  request.madeProgress();
  cups_size_t size{};
  bool sized = false;
  if (info) {
    const char* wanted = cupsGetOption("media", dest->num_options, dest->options);
    if (wanted == nullptr) wanted = cupsGetOption("PageSize", dest->num_options, dest->options);
    // The user may name the page as IPP does, as older CUPS did or as a PPD
    // does ("A5"); libcups looks it up by its IPP name.
    const pwg_media_t* named = nullptr;
    if (wanted != nullptr) {
      named = pwgMediaForPWG(wanted);
      if (named == nullptr) named = pwgMediaForLegacy(wanted);
      if (named == nullptr) named = pwgMediaForPPD(wanted);
    }
    if (named != nullptr) {
      sized = cupsGetDestMediaByName(http.get(), dest, info.get(), named->pwg, CUPS_MEDIA_FLAGS_DEFAULT,
                                     &size) != 0;
    }  // cupsGetDestMediaDefault reads only a "media" option and otherwise
    // takes Letter; the printer's own default is its media-default.
    if (!sized) {
      if (ipp_attribute_t* media = cupsFindDestDefault(http.get(), dest, info.get(), "media")) {
        sized = cupsGetDestMediaByName(http.get(), dest, info.get(), ippGetString(media, 0, nullptr),
                                       CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
      }
    }
    if (!sized) {
      sized = cupsGetDestMediaDefault(http.get(), dest, info.get(), CUPS_MEDIA_FLAGS_DEFAULT, &size) != 0;
    }
    if (ipp_attribute_t* resolution =
            cupsFindDestDefault(http.get(), dest, info.get(), "printer-resolution")) {
      ipp_res_t units = IPP_RES_PER_INCH;
      int down = 0;
      const int across = ippGetResolution(resolution, 0, &down, &units);
      if (units == IPP_RES_PER_INCH && across > 0) printer->resolution = across;
    }
  }
  if (!sized) size = kFallbackPage;
  printer->media = size.media;
  printer->page = pageLayoutOf(size);
  printer->destination = std::move(destination);
  choice.printer = std::move(printer);
  return choice;
}

// Writes the sheet as a PDF of one page.
bool writeSheet(QByteArray& pdf, const QPageLayout& layout, int resolution, const QString& title,
                const Drawing& drawing, QWidget* client, QString* problem) {
  QBuffer buffer(&pdf);
  if (!buffer.open(QIODevice::WriteOnly)) {
    *problem = notWrittenText(buffer.errorString());
    return false;
  }
  QPdfWriter writer(&buffer);
  writer.setTitle(title);
  writer.setResolution(resolution);
  if (!writer.setPageLayout(layout)) {
    *problem = notWrittenText(QStringLiteral("the page does not suit the printer"));
    return false;
  }
  QPainter painter;
  if (!painter.begin(&writer)) {
    *problem = notWrittenText(QStringLiteral("the page could not be drawn"));
    return false;
  }
  const QRectF area = writer.pageLayout().paintRectPixels(writer.resolution());
  paintSheet(painter, area.size(), drawing, client);
  if (!painter.end() || pdf.isEmpty()) {
    *problem = notWrittenText(QStringLiteral("the page could not be drawn"));
    return false;
  }
  return true;
}

// The Print-Job request of one sheet: the sheet's own page and orientation,
// then the destination's options as lp adds them to its own.
Message printJobRequest(const SystemSheetPrinter::RunPrinter& printer, const QString& title) {
  Message request(ippNewRequest(IPP_OP_PRINT_JOB));
  ipp_t* r = request.get();
  ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.target.uri.constData());
  ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
  ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
  cups_option_t* options = nullptr;
  int count = cupsAddOption("media", printer.media.constData(), 0, &options);
  if (printer.page.orientation() == QPageLayout::Landscape)
    count = cupsAddOption("landscape", "true", count, &options);
  const cups_dest_t* dest = printer.destination.get();
  for (int i = 0; i < dest->num_options; ++i) {
    const cups_option_t& option = dest->options[i];
    if (cupsGetOption(option.name, count, options) == nullptr) {
      count = cupsAddOption(option.name, option.value, count, &options);
    }
  }
  cupsEncodeOptions2(r, count, options, IPP_TAG_OPERATION);
  cupsEncodeOptions2(r, count, options, IPP_TAG_JOB);
  cupsFreeOptions(count, options);
  return request;
}

// Why a printer that refused a job refuses jobs, when its administrator
// said so (printer-state-message, as cupsreject -r sets it); empty when it
// accepts jobs or nobody said.
QString refusalReason(http_t* http, const SheetTarget& printer) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer.uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  static const char* const kWanted[] = {"printer-is-accepting-jobs", "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  // cupsDoRequest frees the request.
  const Message response(cupsDoRequest(http, request, printer.resource.constData()));
  if (!response) return {};
  ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
  if (accepting == nullptr || ippGetBoolean(accepting, 0) != 0) return {};
  ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
  return message != nullptr ? QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed() : QString();
}

// Sends the written sheet as one Print-Job request on the request's thread.
// The headers ask the scheduler to answer before the body goes: the
// document is written only once it has answered 100 Continue, so a
// scheduler that has stopped never receives a whole sheet that it could
// turn into a job later.
PrintOutcome sendSheet(const SchedulerAddress& address, PendingRequest& request, const SheetTarget& printer,
                       ipp_t* job, const QByteArray& pdf, QString* problem) {
  const auto lost = [&](const QString& onTheWay) {
    if (request.givenUp()) return PrintOutcome::Stopped;
    *problem = request.timedOut() ? sheetNoAnswerText(request.limit()) : onTheWay;
    return PrintOutcome::Failed;
  };
  // A scheduler that refuses the request part way (a request too large)
  // answers and closes the connection: its answer, when there is one, says
  // what happened.
  const auto cutOff = [&](http_t* h) {
    http_status_t answer = httpGetStatus(h);
    if (answer < HTTP_STATUS_BAD_REQUEST && !request.givenUp() && !request.timedOut()) answer = httpUpdate(h);
    if (answer >= HTTP_STATUS_BAD_REQUEST && !request.givenUp() && !request.timedOut()) {
      *problem = refusedText(printer.name, QString::fromUtf8(httpStatus(answer)));
      return PrintOutcome::Failed;
    }
    return lost(lostOnTheWayText());
  };
  const Connection http = connectForRequest(address, request);
  if (!http) return lost(sheetUnreachableText());
  http_t* h = http.get();
  httpClearFields(h);
  httpSetField(h, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
  httpSetLength(h, ippLength(job) + static_cast<std::size_t>(pdf.size()));
  httpSetExpect(h, HTTP_STATUS_CONTINUE);
  if (httpPost(h, printer.resource.constData()) != 0) return lost(sheetUnreachableText());
  const http_status_t answer = httpUpdate(h);
  if (answer != HTTP_STATUS_CONTINUE) {
    if (answer == HTTP_STATUS_ERROR || request.givenUp() || request.timedOut()) {
      return lost(sheetUnreachableText());
    }
    *problem = refusedText(printer.name, QString::fromUtf8(httpStatus(answer)));
    return PrintOutcome::Failed;
  }
  request.madeProgress();
  // Given up meanwhile: the scheduler gets no body, so it makes no job.
  if (request.givenUp()) return PrintOutcome::Stopped;

  ipp_state_t state = IPP_STATE_IDLE;
  while ((state = ippWrite(h, job)) != IPP_STATE_DATA) {
    if (state == IPP_STATE_ERROR) return cutOff(h);
  }
  constexpr qsizetype kPiece = 32768;
  for (qsizetype at = 0; at < pdf.size(); at += kPiece) {
    // A document cut short makes no job either.
    if (request.givenUp()) return PrintOutcome::Stopped;
    const auto piece = static_cast<std::size_t>(std::min(kPiece, pdf.size() - at));
    if (httpWrite2(h, pdf.constData() + at, piece) < static_cast<ssize_t>(piece)) return cutOff(h);
    request.madeProgress();
  }

  const Message response(cupsGetResponse(h, printer.resource.constData()));
  const ipp_status_t status = cupsLastError();
  if (response && ippGetStatusCode(response.get()) <= IPP_STATUS_OK_CONFLICTING) return PrintOutcome::Done;
  // A response that never came is no refusal, whatever libcups's last
  // status says.
  if (!response || request.givenUp() || request.timedOut()) return cutOff(h);
  request.madeProgress();
  const QString reason =
      status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS ? refusalReason(h, printer) : QString();
  *problem = reason.isEmpty() ? refusedText(printer.name, QString::fromUtf8(cupsLastErrorString()))
                              : refusedWithReasonText(printer.name, reason);
  return PrintOutcome::Failed;
}

}  // namespace

void paintSheet(QPainter& painter, QSizeF area, const Drawing& drawing, QWidget* client) {
  const QRectF region(kSheetRegion);
  const double scale = std::min(area.width() / region.width(), area.height() / region.height());
  painter.save();
  painter.translate((area.width() - region.width() * scale) / 2,
                    (area.height() - region.height() * scale) / 2);
  painter.scale(scale, scale);
  painter.translate(-region.topLeft());
  painter.setClipRect(region);
  replayDrawing(painter, drawing);
  if (client != nullptr) {
    const QList<QWidget*> children = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
      if (!child->isVisible() || !child->geometry().intersects(kSheetRegion)) continue;
      child->render(&painter, child->pos(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
  }
  painter.restore();
}

SystemSheetPrinter::SystemSheetPrinter(QString documentName, std::chrono::milliseconds answerLimit)
    : documentName_(std::move(documentName)), answerLimit_(answerLimit) {}

SystemSheetPrinter::~SystemSheetPrinter() = default;

PrintOutcome SystemSheetPrinter::chooseRunPrinter(const WaitPoint& wait, QString* problem) {
  runPrinter_.reset();
  const auto request = std::make_shared<PendingRequest>(answerLimit_, QAbstractEventDispatcher::instance());
  const auto choice = std::make_shared<PrinterChoice>();
  const bool answered = runWhileEventsRun(request, wait, [request, choice, address = SchedulerAddress()] {
    *choice = choosePrinter(address, *request);
  });
  if (!answered) return PrintOutcome::Stopped;
  if (!choice->printer) {
    if (problem != nullptr) *problem = choice->problem;
    return PrintOutcome::Failed;
  }
  runPrinter_ = std::move(choice->printer);
  return PrintOutcome::Done;
}

PrintOutcome SystemSheetPrinter::printSheet(const Drawing& drawing, QWidget* client, const WaitPoint& wait,
                                            QString* problem) {
  if (!runPrinter_) {
    const PrintOutcome chosen = chooseRunPrinter(wait, problem);
    if (chosen != PrintOutcome::Done) return chosen;
  }
  // The sheet is drawn here, on the calling thread, with no event run
  // meanwhile; only the sending waits at event points.
  QByteArray pdf;
  QString text;
  if (!writeSheet(pdf, runPrinter_->page, runPrinter_->resolution, documentName_, drawing, client, &text)) {
    if (problem != nullptr) *problem = text;
    return PrintOutcome::Failed;
  }
  struct SheetResult {
    PrintOutcome outcome = PrintOutcome::Failed;
    QString problem;
  };
  const auto request = std::make_shared<PendingRequest>(answerLimit_, QAbstractEventDispatcher::instance());
  const auto result = std::make_shared<SheetResult>();
  const std::shared_ptr<ipp_t> job(printJobRequest(*runPrinter_, documentName_).release(), ippDelete);
  const bool answered = runWhileEventsRun(
      request, wait, [request, result, job, pdf, target = runPrinter_->target, address = SchedulerAddress()] {
        result->outcome = sendSheet(address, *request, target, job.get(), pdf, &result->problem);
      });
  if (!answered || result->outcome == PrintOutcome::Stopped) return PrintOutcome::Stopped;
  if (result->outcome == PrintOutcome::Failed && problem != nullptr) *problem = result->problem;
  return result->outcome;
}

}  // namespace velmora
