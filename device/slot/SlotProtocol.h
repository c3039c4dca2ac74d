#pragma once

#include <chrono>
#include <cstdint>

namespace vantrel {

// The slot write protocol's fixed values: which commands carry a slot, how long a report is, and
// the pause after each report.
inline constexpr int kMaxSlotLength = 148;
inline constexpr int kMinFeatureReportLength = 3;  // report ID, command, data
inline constexpr int kMaxFeatureReportLength = 4096;
inline constexpr std::chrono::milliseconds kReportPause{50};

constexpr bool IsValidSlot(std::uint8_t slot) {
  return slot >= 1 && slot <= 3;
}
constexpr std::uint8_t BeginSlotCommand(std::uint8_t slot) {
  return static_cast<std::uint8_t>(slot * 10);
}
constexpr std::uint8_t PutCodeCommand(std::uint8_t slot) {
  return static_cast<std::uint8_t>(slot * 10 + 1);
}

// Whether a device whose feature reports are this long (report ID byte included) takes strings.
constexpr bool FitsProtocol(int featureReportLength) {
  return featureReportLength >= kMinFeatureReportLength &&
         featureReportLength <= kMaxFeatureReportLength;
}

}  // namespace vantrel
