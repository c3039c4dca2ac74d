/*
 * Turns the connection-state constants and a write's result into display text through Qt's
 * translation in the "vantrel" context, filling the slot number into %1.
 */
#include "texts/StatusTexts.h"

#include <QCoreApplication>

namespace vantrel {

// kTextContext is "vantrel", the same context the constants were marked under with
// QT_TRANSLATE_NOOP, so their catalogue entries are found.
QString StatusText(const char* source) {
  return QCoreApplication::translate(kTextContext, source);
}

QString WrittenText(std::uint8_t slot) {
  // The slot is cast to int so it prints as a decimal number, e.g. slot 2 gives "Строка 2 успешно
  // записана".
  return QCoreApplication::translate("vantrel", "Строка %1 успешно записана")
      .arg(static_cast<int>(slot));
}

QString WriteFailedText(std::uint8_t slot) {
  return QCoreApplication::translate("vantrel", "Ошибка записи строки %1")
      .arg(static_cast<int>(slot));
}

}  // namespace vantrel
