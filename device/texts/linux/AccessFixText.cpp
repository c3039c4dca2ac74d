#include <QCoreApplication>

#include "texts/NoticeTexts.h"

namespace vantrel {

// On Linux the node belongs to root unless a udev rule gives the person at the seat access.
QString AccessFixText() {
  return QCoreApplication::translate(
      "vantrel",
      "Системе не хватает правила доступа к устройству. Установите пакет vantrel "
      "(или правило udev 70-vantrel.rules в /etc/udev/rules.d), затем отключите устройство "
      "и подключите его снова.");
}

}  // namespace vantrel
