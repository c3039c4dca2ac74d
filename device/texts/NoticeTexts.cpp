#include "texts/NoticeTexts.h"

#include <QCoreApplication>

namespace vantrel {

QString EncodingNoticeText() {
  return QCoreApplication::translate("vantrel", "Не удалось подготовить строку к записи");
}

QString AccessDeniedText() {
  return QCoreApplication::translate("vantrel", "Нет доступа к устройству Vantrel.");
}

QString AccessFixText() {
  return QCoreApplication::translate(
      "vantrel",
      "Системе не хватает правила доступа к устройству. Установите пакет vantrel "
      "(или правило udev 70-vantrel.rules в /etc/udev/rules.d), затем отключите устройство "
      "и подключите его снова.");
}

}  // namespace vantrel
