/*
 * Returns two notice texts through Qt's translation in the "vantrel" context, so a loaded
 * catalogue can replace the Russian source.
 */
#include "texts/NoticeTexts.h"

#include <QCoreApplication>

namespace vantrel {

QString EncodingNoticeText() {
  return QCoreApplication::translate("vantrel", "Не удалось подготовить строку к записи");
}

QString AccessDeniedText() {
  return QCoreApplication::translate("vantrel", "Нет доступа к устройству Vantrel.");
}

}  // namespace vantrel
