/*
 * Installs a message handler that drops Qt's locale-switch notice, matched by its opening and
 * wording, and passes every other message to the previously installed handler.
 */
#include "QtLocaleNotice.h"

#include <QString>
#include <QtGlobal>

namespace vantrel {
namespace {

QtMessageHandler passOn = nullptr;

void HoldBackLocaleSwitch(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.startsWith(QLatin1String("Detected locale \"")) &&
      message.contains(QLatin1String("and has switched to"))) {
    return;
  }
  passOn(type, context, message);
}

}  // namespace

void HoldBackQtLocaleNotice() {
  passOn = qInstallMessageHandler(HoldBackLocaleSwitch);
}

}  // namespace vantrel
