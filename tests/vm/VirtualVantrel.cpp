/*
 * Plays the device side of the slot protocol for tests. UhidDevice hands each feature report to
 * OnFeatureReport, which records it and applies the fault settings by the report's 1-based number.
 * Reports that survive are checked for length and a zero ID byte, then passed to Apply, which
 * drives the open-slot state. The answer tells UhidDevice whether to accept, refuse, stay silent
 * or vanish. All state is guarded by one mutex, so Reports and StoredSlot can be read from the
 * test thread while uhid's thread writes.
 */
#include "VirtualVantrel.h"

#include "ReportDescriptors.h"

namespace vantrel::vm {

namespace {

constexpr std::uint8_t kEnterCode = 96;

}  // namespace

VirtualVantrel::VirtualVantrel(int featureDataBytes, VantrelFaults faults, std::string name,
                               std::uint32_t product)
    : featureDataBytes_(featureDataBytes),
      faults_(faults),
      device_(UhidDevice::Identity{.name = std::move(name),
                                   .vendor = 0x1209,
                                   .product = product,
                                   .descriptor = ReportDescriptors::Vantrel(featureDataBytes)},
              [this](std::span<const std::uint8_t> report) { return OnFeatureReport(report); }) {}

// With a positive delay the || short-circuits, so true only means creation was scheduled and the
// caller must wait itself.
bool VirtualVantrel::Start(std::chrono::milliseconds delay) {
  if (!device_.Start(delay)) {
    return false;
  }
  return delay.count() > 0 || device_.WaitCreated();
}

std::vector<std::vector<std::uint8_t>> VirtualVantrel::Reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}

std::optional<std::vector<std::uint8_t>> VirtualVantrel::StoredSlot(int slot) const {
  std::lock_guard lock(mutex_);
  // The slot is 1-based; a slot outside 1 to 3 makes at() throw std::out_of_range. The copy is
  // made under the lock.
  return slots_.at(static_cast<std::size_t>(slot - 1));
}

ReportAnswer VirtualVantrel::OnFeatureReport(std::span<const std::uint8_t> report) {
  std::lock_guard lock(mutex_);
  // Recorded before any check, so refused and ignored reports count too. For example, the third
  // report gets number 3 whatever happened to the first two.
  reports_.emplace_back(report.begin(), report.end());
  const int number = static_cast<int>(reports_.size());
  // If refuseReport and ignoreReport name the same number, refusal wins.
  if (faults_.refuseReport == number) {
    return ReportAnswer::Refuse;
  }
  if (faults_.ignoreReport == number) {
    return ReportAnswer::Ignore;
  }
  // uhid passes the report ID byte on; a USB device would not see it.
  const bool wellFormed = static_cast<int>(report.size()) == FeatureReportByteLength() &&
                          report[0] == 0 && Apply(report[1], report[2]);
  if (!wellFormed) {
    return ReportAnswer::Refuse;
  }
  // Vanishing happens only after a well-formed report. A report refused at that number does not
  // vanish.
  return faults_.vanishAfterReport == number ? ReportAnswer::AcceptThenVanish
                                             : ReportAnswer::Accept;
}

// The tens digit is the slot and the units digit is the kind: 20 begins slot 2, 21 puts a code
// into it, and 41 gives slot 4, which is refused. A refusal leaves openSlot_ and received_
// unchanged.
bool VirtualVantrel::Apply(std::uint8_t command, std::uint8_t data) {
  const int slot = command / 10;
  if (slot < 1 || slot > 3) {
    return false;
  }
  // A begin discards any partial write, so a second begin restarts the slot.
  if (command % 10 == 0) {
    if (data != 0) {
      return false;
    }
    openSlot_ = slot;
    received_.clear();
    return true;
  }
  // A put must target the slot that is open, so a put with no begin, or to another slot, is
  // refused.
  if (command % 10 != 1 || openSlot_ != slot || data > kEnterCode) {
    return false;
  }
  if (data == 0) {
    // An immediate terminator stores an engaged empty vector, which StoredSlot reports as a
    // completed write.
    slots_.at(static_cast<std::size_t>(slot - 1)) = received_;
    openSlot_ = 0;
    received_.clear();
    return true;
  }
  // The 255th put is refused, but the slot stays open.
  if (received_.size() >= kSlotCapacity) {
    return false;
  }
  received_.push_back(data);
  return true;
}

}  // namespace vantrel::vm
