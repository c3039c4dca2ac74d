#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "hid/HidDevice.h"
#include "slot/DeviceWrite.h"
#include "slot/Pause.h"
#include "slot/SlotCodes.h"
#include "slot/SlotProtocol.h"

namespace vantrel {

// Writes one slot of the selected device as a paced series of feature reports:
// (slot*10, 0), then (slot*10+1, code) for each code, Enter and the terminator included.
class SlotWriter {
 public:
  // How long a refusal is watched for the device's removal, in report pauses.
  static constexpr int kRemovalWatchPauses = 10;
  // `sent` of `total` reports of the running write; before the first and after each one.
  using ProgressHandler = std::function<void(int sent, int total)>;

  explicit SlotWriter(Pause& pause);
  ~SlotWriter();
  SlotWriter(const SlotWriter&) = delete;
  SlotWriter& operator=(const SlotWriter&) = delete;

  // One report: true when the HID layer accepted it. A 50 ms pause follows every attempt.
  bool VantrelExchange(std::uint8_t Command, std::uint8_t Data);
  // Writes slot `PassNum` with the string encoded in `Password` and leaves the outcome in
  // ResultPassWrite, and how it went in LastWrite(). A string that could not be encoded is sent
  // nowhere; a device whose feature report cannot carry the protocol is passed over.
  void UpdatePassString(std::uint8_t PassNum, const EncodedSlot& Password);
  const DeviceWrite& LastWrite() const { return lastWrite_; }
  void SetProgressHandler(ProgressHandler handler) { onProgress_ = std::move(handler); }
  // Asked before each report of a write; once it answers true the write ends there, the report
  // under way having finished, and the device keeps the part it took. Unset: never stops.
  void SetStopCheck(std::function<bool()> stopRequested) {
    stopRequested_ = std::move(stopRequested);
  }

  HidDevice* SelectedDevice = nullptr;
  int FeatureReportLength = 0;
  bool ResultPassWrite = false;

  // Wiped after every write; exposed so that tests can check it.
  const std::array<std::uint8_t, kMaxFeatureReportLength>& SendBuffer() const {
    return sendBuffer_;
  }

 private:
  bool DeviceCanTakeReports() const;
  void SendSequence(std::uint8_t PassNum, const CodeSequence& codes);
  void ReportProgress(int sent, int total) const;
  // Whether a refused report was a refusal, or the device going: its removal shows only shortly
  // after the report it cut short.
  bool RefusedByAPresentDevice();

  Pause& pause_;
  std::array<std::uint8_t, kMaxFeatureReportLength> sendBuffer_{};
  ProgressHandler onProgress_;
  std::function<bool()> stopRequested_;
  HidResult lastExchange_ = HidResult::Accepted;
  DeviceWrite lastWrite_;
};

}  // namespace vantrel
