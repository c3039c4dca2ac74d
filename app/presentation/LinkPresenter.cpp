/*
 * Turns DeviceLink's signals into changes on LinkView: write buttons, status text, write progress,
 * cause notes and notices. Between signals it keeps the slot being written, the last write's note
 * and detail, and whether the access notice was already shown. A write runs WriteStarted,
 * WriteProgress from sent 0, then WriteFinished; later event texts keep showing that write's note
 * until the next write starts.
 */
#include "presentation/LinkPresenter.h"

#include <QCoreApplication>

#include "slot/SlotProtocol.h"
#include "texts/StatusTexts.h"
#include "texts/WriteCauseText.h"

namespace vantrel {

namespace {

// The cast makes the slot print as a number.
QString WritingText(std::uint8_t slot) {
  return QCoreApplication::translate("vantrel", "Запись строки %1…").arg(static_cast<int>(slot));
}

// A write's result as a note beside a later status text: in lower case, the cause after it.
QString LastWriteNote(std::uint8_t slot, bool written, const QString& cause) {
  const QString result = written ? WrittenText(slot) : WriteFailedText(slot);
  // Only the first letter is lowered; the rest of the result text stays as written.
  const QString note = result.left(1).toLower() + result.mid(1);
  return cause.isEmpty() ? note : QStringLiteral("%1: %2").arg(note, cause);
}

}  // namespace

LinkPresenter::LinkPresenter(DeviceLink& link, LinkView& view, QObject* parent)
    : QObject(parent), view_(view) {
  connect(&link, &DeviceLink::PassStarted, this, &LinkPresenter::ActionDisableControlExecute);
  connect(&link, &DeviceLink::DeviceFound, this, &LinkPresenter::ActionEnableControlExecute);
  // The connected text is set first and then replaced by the arrival text.
  connect(&link, &DeviceLink::DeviceArrived, this, [this] {
    ActionEnableControlExecute();
    ShowEventText(StatusText(kTextArrived));
  });
  connect(&link, &DeviceLink::DeviceRemoved, this,
          [this] { ShowEventText(StatusText(kTextRemoved)); });
  connect(&link, &DeviceLink::WriteStarted, this, &LinkPresenter::WriteStarted);
  connect(&link, &DeviceLink::WriteProgress, this, &LinkPresenter::WriteProgress);
  connect(&link, &DeviceLink::WriteFinished, this, &LinkPresenter::WriteFinished);
}

void LinkPresenter::ActionEnableControlExecute() {
  // A write keeps every write button off until it has ended.
  view_.SetWriteButtonsEnabled(!Writing());
  ShowEventText(StatusText(kTextConnected));
}

void LinkPresenter::ActionDisableControlExecute() {
  view_.SetWriteButtonsEnabled(false);
  ShowEventText(StatusText(kTextNotFound));
}

void LinkPresenter::ResShowText(bool AResultPassWrite, std::uint8_t ANumPassForSend) {
  // An out-of-range slot leaves the status text unchanged.
  if (!IsValidSlot(ANumPassForSend)) {
    return;
  }
  view_.SetStatusText(AResultPassWrite ? WrittenText(ANumPassForSend)
                                       : WriteFailedText(ANumPassForSend));
}

void LinkPresenter::ShowEventText(const QString& text) {
  view_.SetStatusText(text);
  // Each event text is followed by the last write's note, so its outcome stays visible.
  if (!lastWriteNote_.isEmpty()) {
    view_.ShowWriteCause(lastWriteNote_, lastWriteDetail_);
  }
}

void LinkPresenter::WriteStarted(std::uint8_t slot) {
  writingSlot_ = slot;
  // Clearing here keeps a new write's events from showing the previous write's note.
  lastWriteNote_.clear();
  lastWriteDetail_.clear();
  view_.SetWriting(true);
  view_.SetWriteButtonsEnabled(false);
}

void LinkPresenter::WriteProgress(int sent, int total) {
  // The status switches to "writing" once, at the first progress report.
  if (sent == 0) {
    view_.SetStatusText(WritingText(writingSlot_));
  }
  view_.ShowWriteProgress(sent, total);
}

void LinkPresenter::WriteFinished(std::uint8_t slot, const WriteOutcome& outcome) {
  view_.HideWriteProgress();
  if (outcome.Cause() == WriteOutcome::Failure::Unencodable) {
    view_.ShowEncodingNotice();
  }
  writingSlot_ = 0;
  // The write buttons come back whether or not the pass met the device.
  ActionEnableControlExecute();
  ResShowText(outcome.Succeeded(), slot);
  const QString cause = WriteCauseText(outcome);
  lastWriteDetail_ = WriteCauseDetail(outcome);
  view_.ShowWriteCause(cause, lastWriteDetail_);
  // For an invalid slot the note is the cause alone, possibly empty.
  lastWriteNote_ = IsValidSlot(slot) ? LastWriteNote(slot, outcome.Succeeded(), cause) : cause;
  // The access notice appears at most once for this presenter, however many writes are denied.
  if (outcome.AnyAccessDenied() && !accessNoticeShown_) {
    accessNoticeShown_ = true;
    view_.ShowAccessDeniedNotice();
  }
  view_.SetWriting(false);
}

}  // namespace vantrel
