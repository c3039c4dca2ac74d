/*
 * Maps a write outcome's failure cause to a short translated phrase and, separately, to a detail
 * naming where the write stopped. Both functions read the outcome's first failed write: its
 * position for a character the device cannot type, its failed report number and report count for a
 * refusal or a removal, and the number of reports already sent for a stop.
 */
#include "texts/WriteCauseText.h"

#include <QCoreApplication>

namespace vantrel {

QString WriteCauseText(const WriteOutcome& outcome) {
  // Taken before the switch; only the cases that fill in a number or choose between two wordings
  // read it.
  const DeviceWrite& failed = outcome.FirstFailure();
  switch (outcome.Cause()) {
    case WriteOutcome::Failure::None:
      return {};
    case WriteOutcome::Failure::NotFound:
      return QCoreApplication::translate("vantrel", "устройство не найдено");
    case WriteOutcome::Failure::NoUsableReport:
      return QCoreApplication::translate("vantrel", "это устройство не принимает строки");
    case WriteOutcome::Failure::Unencodable:
      return QCoreApplication::translate("vantrel",
                                         "устройство не может набрать символ в позиции %1")
          .arg(failed.position);
    case WriteOutcome::Failure::Rejected:
      return QCoreApplication::translate("vantrel", "строка длиннее 148 символов");
    case WriteOutcome::Failure::AccessDenied:
      return QCoreApplication::translate("vantrel", "нет доступа к устройству");
    // The first report opens the write; once it was taken, the device holds part of the string.
    case WriteOutcome::Failure::Refused:
      // E.g. failedReport 1 (or 0) gives "не приняло строку", while failedReport 3 gives "приняло
      // только часть строки".
      return failed.failedReport <= 1
                 ? QCoreApplication::translate("vantrel", "устройство не приняло строку")
                 : QCoreApplication::translate("vantrel", "устройство приняло только часть строки");
    case WriteOutcome::Failure::Removed:
      // Same threshold as Refused: a removal on report 0 or 1 is told as before the write, on any
      // later report as during it.
      return failed.failedReport <= 1
                 ? QCoreApplication::translate("vantrel", "устройство извлечено до записи")
                 : QCoreApplication::translate(
                       "vantrel", "устройство извлечено во время записи, строка записана не вся");
    case WriteOutcome::Failure::Stopped:
      // Here the count of reports already sent decides, not the failed report: 0 means nothing
      // reached the device.
      return failed.sent == 0
                 ? QCoreApplication::translate("vantrel", "запись прервана, строка не записана")
                 : QCoreApplication::translate("vantrel",
                                               "запись прервана, в устройстве часть строки");
  }
  // Reached only for a cause value matching none of the cases above; it is told as empty, like
  // success.
  return {};
}

QString WriteCauseDetail(const WriteOutcome& outcome) {
  const DeviceWrite& failed = outcome.FirstFailure();
  switch (outcome.Cause()) {
    case WriteOutcome::Failure::NoUsableReport:
      return QCoreApplication::translate("vantrel", "у него нет HID-отчёта для записи");
    case WriteOutcome::Failure::Refused:
      // E.g. failedReport 3 and reports 5 read "отклонён отчёт 3 из 5".
      return QCoreApplication::translate("vantrel", "отклонён отчёт %1 из %2")
          .arg(failed.failedReport)
          .arg(failed.reports);
    case WriteOutcome::Failure::Removed:
      return QCoreApplication::translate("vantrel", "на отчёте %1 из %2")
          .arg(failed.failedReport)
          .arg(failed.reports);
    case WriteOutcome::Failure::Stopped:
      // A stop before any report adds nothing, since the cause text already says the string was
      // not written; otherwise, e.g. sent 2 of 4, it gives "после отчёта 2 из 4".
      return failed.sent == 0 ? QString()
                              : QCoreApplication::translate("vantrel", "после отчёта %1 из %2")
                                    .arg(failed.sent)
                                    .arg(failed.reports);
    // The remaining causes, success included, have no detail to add.
    default:
      return {};
  }
}

}  // namespace vantrel
