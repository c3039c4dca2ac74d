/*
 * Turns the cause of a failed device write into a short Russian message for the window. Where the
 * cause has them, it adds the failing character position or the report numbers from the first
 * failed write.
 */
#include "WriteCauseText.h"

namespace vantrel {

QString WriteCauseText(const WriteOutcome& outcome) {
  const DeviceWrite& failed = outcome.FirstFailure();
  switch (outcome.Cause()) {
    case WriteOutcome::Failure::None:
      return {};
    case WriteOutcome::Failure::NotFound:
      return QStringLiteral("устройство не найдено");
    case WriteOutcome::Failure::NoUsableReport:
      return QStringLiteral("устройство не принимает строки: нет отчёта для записи");
    case WriteOutcome::Failure::Unencodable:
      // The position comes from the record of the first failed write.
      return QStringLiteral("символ в позиции %1 устройство набрать не может").arg(failed.position);
    case WriteOutcome::Failure::Rejected:
      return QStringLiteral("строка длиннее 148 символов");
    case WriteOutcome::Failure::AccessDenied:
      return QStringLiteral("нет доступа к устройству");
    case WriteOutcome::Failure::Refused:
      // Both numbers come from the first failed write: the report that failed and how many reports
      // that write had.
      return QStringLiteral("устройство отклонило отчёт %1 из %2")
          .arg(failed.failedReport)
          .arg(failed.reports);
    case WriteOutcome::Failure::Removed:
      return QStringLiteral("устройство извлечено во время записи, на отчёте %1 из %2")
          .arg(failed.failedReport)
          .arg(failed.reports);
  }
  // This line is reached only for a cause value outside the listed ones.
  return {};
}

}  // namespace vantrel
