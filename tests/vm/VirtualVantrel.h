#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "UhidDevice.h"

namespace vantrel::vm {

// Faults of a virtual device, by the 1-based number of the feature report they hit.
struct VantrelFaults {
  std::optional<int> refuseReport = std::nullopt;  // answered with an error, not acted on
  std::optional<int> ignoreReport = std::nullopt;  // never answered, not acted on
  std::optional<int> vanishAfterReport =
      std::nullopt;  // acted on and answered, then the device is gone
};

// The device's side of the slot protocol on a uhid device: a keyboard whose vendor feature report
// carries (command, data). Begin (slot*10, 0) opens a slot, put-code (slot*10+1, code) adds a
// code, and code 0 stores what came since the begin. Reports of the wrong length or out of order
// are refused, as careful firmware would.
class VirtualVantrel {
 public:
  static constexpr int kDefaultFeatureDataBytes = 8;
  static constexpr std::size_t kSlotCapacity = 254;
  static constexpr std::uint32_t kDefaultProduct = 0x7a01;

  // `product` is the USB product ID, which tells several virtual devices apart where the system
  // names interfaces by their IDs (Windows).
  explicit VirtualVantrel(int featureDataBytes = kDefaultFeatureDataBytes,
                          VantrelFaults faults = {}, std::string name = "Vantrel",
                          std::uint32_t product = kDefaultProduct);
  VirtualVantrel(const VirtualVantrel&) = delete;
  VirtualVantrel& operator=(const VirtualVantrel&) = delete;

  // Creates the uhid device after `delay` and, without a delay, waits until it exists.
  bool Start(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  bool WaitCreated() { return device_.WaitCreated(); }
  std::chrono::steady_clock::time_point CreatedAt() const { return device_.CreatedAt(); }
  void Destroy() { device_.Destroy(); }

  // The feature report length the host should find in the descriptor, report ID byte included.
  int FeatureReportByteLength() const { return featureDataBytes_ + 1; }
  // Every feature report that reached the device, refused ones included, whole.
  std::vector<std::vector<std::uint8_t>> Reports() const;
  // The codes stored in `slot` (1 to 3) by its last completed write, terminator excluded;
  // nullopt while no write of that slot has completed.
  std::optional<std::vector<std::uint8_t>> StoredSlot(int slot) const;

 private:
  ReportAnswer OnFeatureReport(std::span<const std::uint8_t> report);
  bool Apply(std::uint8_t command, std::uint8_t data);

  const int featureDataBytes_;
  const VantrelFaults faults_;
  mutable std::mutex mutex_;
  std::vector<std::vector<std::uint8_t>> reports_;
  int openSlot_ = 0;  // the slot being received, 0 for none
  std::vector<std::uint8_t> received_;
  std::array<std::optional<std::vector<std::uint8_t>>, 3> slots_;
  UhidDevice device_;  // last: its thread stops before the state it uses goes
};

}  // namespace vantrel::vm
