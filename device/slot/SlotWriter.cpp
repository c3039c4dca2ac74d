/*
 * Writes one slot as paced feature reports through the selected device. SelectedDevice and
 * FeatureReportLength must be set first. UpdatePassString checks the slot, the report length and
 * the encoding, then SendSequence sends a begin report followed by one report per code. Each
 * report goes through VantrelExchange, which builds it in sendBuffer_ and waits after sending. On
 * a failure the last HID result is turned into a DeviceWrite status, and a plain refusal is
 * checked against the device's removal.
 */
#include "slot/SlotWriter.h"

#include <span>

#include "secrets/SecureWipe.h"
#include "slot/SlotCodes.h"

namespace vantrel {

SlotWriter::SlotWriter(Pause& pause) : pause_(pause) {}

SlotWriter::~SlotWriter() {
  SecureWipe(sendBuffer_.data(), sendBuffer_.size());
}

bool SlotWriter::DeviceCanTakeReports() const {
  return SelectedDevice != nullptr && FitsProtocol(FeatureReportLength);
}

bool SlotWriter::VantrelExchange(std::uint8_t Command, std::uint8_t Data) {
  // Recorded as Refused so that the failure shows without anything being sent.
  if (!DeviceCanTakeReports()) {
    lastExchange_ = HidResult::Refused;
    return false;
  }
  const auto length = static_cast<std::size_t>(FeatureReportLength);
  // Zeroing the first `length` bytes leaves byte 0, the report ID, at 0 and clears the previous
  // report's data. With length 3 the report is [0, Command, Data].
  SecureWipe(sendBuffer_.data(), length);
  sendBuffer_[1] = Command;
  sendBuffer_[2] = Data;
  lastExchange_ = SelectedDevice->SetFeature(std::span(sendBuffer_.data(), length));
  pause_.Wait(kReportPause);
  return lastExchange_ == HidResult::Accepted;
}

void SlotWriter::UpdatePassString(std::uint8_t PassNum, const EncodedSlot& Password) {
  // Reset so that no field of the previous device's write carries over.
  lastWrite_ = DeviceWrite{};
  // A missing device or a slot outside 1 to 3 is Rejected before the report length is looked at.
  if (SelectedDevice == nullptr || !IsValidSlot(PassNum)) {
    lastWrite_.status = DeviceWrite::Status::Rejected;
    ResultPassWrite = false;
    return;
  }
  if (!DeviceCanTakeReports()) {
    lastWrite_.status = DeviceWrite::Status::PassedOver;
    ResultPassWrite = false;
    return;
  }
  switch (Password.result) {
    case EncodeResult::Ok:
      SendSequence(PassNum, Password.codes);
      return;
    case EncodeResult::NoCode:
      // Nothing is sent, and ResultPassWrite stays as the write command set it.
      lastWrite_.status = DeviceWrite::Status::Unencodable;
      lastWrite_.position = Password.unencodablePosition;
      return;
    case EncodeResult::TooLong:
      lastWrite_.status = DeviceWrite::Status::Rejected;
      ResultPassWrite = false;
      return;
  }
}

void SlotWriter::ReportProgress(int sent, int total) const {
  if (onProgress_) {
    onProgress_(sent, total);
  }
}

void SlotWriter::SendSequence(std::uint8_t PassNum, const CodeSequence& codes) {
  // One begin report plus one per code. "ab" with Enter gives codes a, b, 96, 0, so total is 5.
  const int total = static_cast<int>(codes.size()) + 1;
  int sent = 0;
  bool ok = true;
  bool stopped = false;
  ReportProgress(sent, total);
  // The begin report, then one report per code; after the first refusal nothing more is sent.
  while (ok && sent < total) {
    // Checked before every report, the first included, so a stop asked for at once leaves sent at
    // 0.
    if (stopRequested_ && stopRequested_()) {
      stopped = true;
      break;
    }
    ok = sent == 0
             ? VantrelExchange(BeginSlotCommand(PassNum), 0)
             : VantrelExchange(PutCodeCommand(PassNum), codes[static_cast<std::size_t>(sent - 1)]);
    // sent counts the report just attempted, even a refused one, so on failure it is the 1-based
    // number of that report.
    ReportProgress(++sent, total);
  }
  ResultPassWrite = ok && !stopped;
  SecureWipe(sendBuffer_.data(), sendBuffer_.size());

  lastWrite_.reports = total;
  lastWrite_.sent = sent;
  if (stopped) {
    lastWrite_.status = DeviceWrite::Status::Stopped;
    return;
  }
  if (ok) {
    lastWrite_.status = DeviceWrite::Status::Written;
    return;
  }
  lastWrite_.failedReport = sent;
  switch (lastExchange_) {
    case HidResult::AccessDenied:
      lastWrite_.status = DeviceWrite::Status::AccessDenied;
      break;
    case HidResult::Gone:
      lastWrite_.status = DeviceWrite::Status::Removed;
      break;
    case HidResult::Accepted:
    // A refusal may come from the device being unplugged mid-report; watching for its removal
    // tells the two apart.
    case HidResult::Refused:
      lastWrite_.status =
          RefusedByAPresentDevice() ? DeviceWrite::Status::Refused : DeviceWrite::Status::Removed;
      break;
  }
}

bool SlotWriter::RefusedByAPresentDevice() {
  // Up to 10 checks with a 50 ms pause after each, about half a second, then one final check.
  for (int watched = 0; watched < kRemovalWatchPauses; ++watched) {
    if (!SelectedDevice->StillPresent()) {
      return false;
    }
    pause_.Wait(kReportPause);
  }
  return SelectedDevice->StillPresent();
}

}  // namespace vantrel
