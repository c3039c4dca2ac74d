#include <QCoreApplication>

#include "texts/NoticeTexts.h"

namespace vantrel {

// Windows lets every user open the device; it refuses while another program keeps it open for
// itself, or when a policy of the computer closes USB devices to this user.
QString AccessFixText() {
  return QCoreApplication::translate(
      "vantrel",
      "Windows не дала открыть устройство: его держит другая программа или закрывают правила "
      "этого компьютера. Закройте программы, которые работают с устройством, затем отключите "
      "устройство и подключите его снова.");
}

}  // namespace vantrel
