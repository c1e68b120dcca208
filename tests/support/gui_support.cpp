#include "gui_support.h"

#include <QString>
#include <QtGlobal>

namespace velmora::test {

namespace {
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (previousHandler != nullptr) previousHandler(type, context, message);
}
}  // namespace

void installQuietMessageHandler() { previousHandler = qInstallMessageHandler(quietHandler); }

}  // namespace velmora::test
