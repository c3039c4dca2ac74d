/*
 * Writes a slot string to the selected device as a run of feature reports. The string is first
 * encoded to key codes; then one report opens the slot and one report carries each code, with
 * progress shown in the view. Each report goes through VantrelExchange, which clears the shared
 * send buffer, sends the report, pauses and records any refusal of access. The buffer is wiped
 * when the write ends and again when the writer is destroyed.
 */
#include "SlotWriter.h"

#include <span>
#include <string_view>

#include "SecureWipe.h"
#include "SlotCodes.h"

namespace vantrel {

SlotWriter::SlotWriter(const KeyCodeTable& table, SlotSource& slotRows, UserNotices& notices,
                       Pause& pause, LinkView& view)
    : table_(table), slots_(slotRows), notices_(notices), pause_(pause), view_(view) {}

SlotWriter::~SlotWriter() {
  SecureWipe(sendBuffer_.data(), sendBuffer_.size());
}

bool SlotWriter::DeviceCanTakeReports() const {
  return SelectedDevice != nullptr && FeatureReportLength >= kMinFeatureReportLength &&
         FeatureReportLength <= kMaxFeatureReportLength;
}

bool SlotWriter::VantrelExchange(std::uint8_t Command, std::uint8_t Data) {
  if (!DeviceCanTakeReports()) {
    return false;
  }
  // Zeroing the first length bytes also sets byte 0, the report ID, to 0 and clears whatever the
  // previous report left.
  const auto length = static_cast<std::size_t>(FeatureReportLength);
  SecureWipe(sendBuffer_.data(), length);
  sendBuffer_[1] = Command;
  sendBuffer_[2] = Data;
  const HidResult result = SelectedDevice->SetFeature(std::span(sendBuffer_.data(), length));
  if (result == HidResult::AccessDenied) {
    // This flag is sticky: it is set on the first refusal of access and never cleared here.
    AccessDenied = true;
  }
  // The pause follows every report, whether it was accepted or not.
  pause_.Wait(kReportPause);
  return result == HidResult::Accepted;
}

void SlotWriter::UpdatePassString(std::uint8_t PassNum, const QString& Password) {
  if (!IsValidSlot(PassNum)) {
    ResultPassWrite = false;
    return;
  }
  const std::u16string_view text(reinterpret_cast<const char16_t*>(Password.utf16()),
                                 static_cast<std::size_t>(Password.size()));
  CodeSequence codes;
  switch (EncodeSlotString(table_, text, slots_.EnterOption(PassNum), codes)) {
    case EncodeResult::Ok:
      break;
    case EncodeResult::NoCode:
      notices_.ShowEncodingNotice();
      return;
    case EncodeResult::TooLong:
      ResultPassWrite = false;
      return;
  }
  if (!DeviceCanTakeReports()) {
    ResultPassWrite = false;
    return;
  }

  // There is one report for opening the slot plus one per code. With 5 codes, total is 6: progress
  // shows 0/6, then 1/6 after the opening report, and so on up to 6/6.
  const int total = static_cast<int>(codes.size()) + 1;
  int sent = 0;
  view_.ShowWriteProgress(sent, total);
  bool ok = VantrelExchange(BeginSlotCommand(PassNum), 0);
  view_.ShowWriteProgress(++sent, total);
  for (const std::uint8_t code : codes) {
    // The first failed report stops the write, and the progress stays at the number of reports
    // sent.
    if (!ok) {
      break;
    }
    ok = VantrelExchange(PutCodeCommand(PassNum), code);
    view_.ShowWriteProgress(++sent, total);
  }
  view_.HideWriteProgress();
  ResultPassWrite = ok;
  // The whole buffer is wiped, not just one report's length, so the last code sent does not stay
  // in memory.
  SecureWipe(sendBuffer_.data(), sendBuffer_.size());
}

}  // namespace vantrel
