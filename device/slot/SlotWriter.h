#pragma once

#include <QString>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "hid/HidDevice.h"
#include "keyboard/KeyCodeTable.h"
#include "link/LinkView.h"
#include "link/SlotSource.h"
#include "link/UserNotices.h"
#include "slot/DeviceWrite.h"
#include "slot/Pause.h"

namespace vantrel {

class CodeSequence;

// Writes one slot of the selected device as a paced series of feature reports:
// (slot*10, 0), then (slot*10+1, code) for each code, Enter and the terminator included.
class SlotWriter {
 public:
  static constexpr int kMinFeatureReportLength = 3;  // report ID, command, data
  static constexpr int kMaxFeatureReportLength = 4096;
  static constexpr std::chrono::milliseconds kReportPause{50};
  // How long a refusal is watched for the device's removal, in report pauses.
  static constexpr int kRemovalWatchPauses = 10;

  // Whether a device whose feature reports are this long (report ID byte included) takes strings.
  static constexpr bool FitsProtocol(int featureReportLength) {
    return featureReportLength >= kMinFeatureReportLength &&
           featureReportLength <= kMaxFeatureReportLength;
  }

  SlotWriter(const KeyCodeTable& table, SlotSource& slotRows, UserNotices& notices, Pause& pause,
             LinkView& view);
  ~SlotWriter();
  SlotWriter(const SlotWriter&) = delete;
  SlotWriter& operator=(const SlotWriter&) = delete;

  // One report: true when the HID layer accepted it. A 50 ms pause follows every attempt.
  bool VantrelExchange(std::uint8_t Command, std::uint8_t Data);
  // Writes slot `PassNum` with `Password` and leaves the outcome in ResultPassWrite, and how it
  // went in LastWrite(). A device whose feature report cannot carry the protocol is passed over.
  void UpdatePassString(std::uint8_t PassNum, const QString& Password);
  const DeviceWrite& LastWrite() const { return lastWrite_; }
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
  // Whether a refused report was a refusal, or the device going: its removal shows only shortly
  // after the report it cut short.
  bool RefusedByAPresentDevice();

  const KeyCodeTable& table_;
  SlotSource& slots_;
  UserNotices& notices_;
  Pause& pause_;
  LinkView& view_;
  std::array<std::uint8_t, kMaxFeatureReportLength> sendBuffer_{};
  std::function<bool()> stopRequested_;
  HidResult lastExchange_ = HidResult::Accepted;
  DeviceWrite lastWrite_;
};

}  // namespace vantrel
