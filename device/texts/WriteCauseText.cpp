#include "texts/WriteCauseText.h"

#include <QCoreApplication>

namespace vantrel {

QString WriteCauseText(const WriteOutcome& outcome) {
  const DeviceWrite& failed = outcome.FirstFailure();
  switch (outcome.Cause()) {
    case WriteOutcome::Failure::None:
      return {};
    case WriteOutcome::Failure::NotFound:
      return QCoreApplication::translate("vantrel", "устройство не найдено");
    case WriteOutcome::Failure::NoUsableReport:
      return QCoreApplication::translate("vantrel",
                                         "устройство не принимает строки: нет отчёта для записи");
    case WriteOutcome::Failure::Unencodable:
      return QCoreApplication::translate("vantrel",
                                         "устройство не может набрать символ в позиции %1")
          .arg(failed.position);
    case WriteOutcome::Failure::Rejected:
      return QCoreApplication::translate("vantrel", "строка длиннее 148 символов");
    case WriteOutcome::Failure::AccessDenied:
      return QCoreApplication::translate("vantrel", "нет доступа к устройству");
    case WriteOutcome::Failure::Refused:
      return QCoreApplication::translate("vantrel", "устройство отклонило отчёт %1 из %2")
          .arg(failed.failedReport)
          .arg(failed.reports);
    case WriteOutcome::Failure::Removed:
      return QCoreApplication::translate("vantrel",
                                         "устройство извлечено во время записи, на отчёте %1 из %2")
          .arg(failed.failedReport)
          .arg(failed.reports);
    case WriteOutcome::Failure::Stopped:
      return failed.sent == 0
                 ? QCoreApplication::translate("vantrel", "запись прервана, строка не записана")
                 : QCoreApplication::translate(
                       "vantrel",
                       "запись прервана после отчёта %1 из %2: в слоте осталась часть строки")
                       .arg(failed.sent)
                       .arg(failed.reports);
  }
  return {};
}

}  // namespace vantrel
