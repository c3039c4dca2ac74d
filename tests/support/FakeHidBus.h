#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hid/HidPlatform.h"

namespace vantrel::testing {

// A simulated HID device. Its state outlives the nodes that scans hand out for it.
struct FakeDevice {
  std::string identity;
  std::string path;                       // the node's name, /dev/hidrawN for the N-th device added
  std::optional<std::u16string> product;  // nullopt: the product string cannot be read
  std::optional<int> featureReportLength = 9;
  bool pluggedIn = true;

  // 1-based number of the report to refuse, to throw at, or to lose the device at (the device
  // is gone before that report reaches it, as when it is pulled out mid-write).
  std::optional<int> refuseReport;
  std::optional<int> throwAtReport;
  std::optional<int> unplugAtReport;
  bool throwOnProductRead = false;
  bool denyAccess = false;  // Open() fails for lack of permission

  std::vector<std::vector<std::uint8_t>> reports;  // every report that reached it
  int attempts = 0;                                // reports attempted, refused ones included
  int opens = 0;
  bool open = false;
};

// A HID bus whose devices tests plug and pull. Plugging or pulling notifies the controller at
// once, as the platform's change notification would.
class FakeHidBus : public HidPlatform {
 public:
  struct Report {
    std::string identity;
    std::vector<std::uint8_t> bytes;
  };

  std::shared_ptr<FakeDevice> Plug(std::optional<std::u16string> product,
                                   std::optional<int> featureReportLength = 9);
  // Adds a device without notifying, for scenarios that notify by hand.
  std::shared_ptr<FakeDevice> AddQuietly(std::optional<std::u16string> product,
                                         std::optional<int> featureReportLength = 9);
  void Unplug(const std::shared_ptr<FakeDevice>& device);
  void Notify();

  std::vector<HidScanEntry> Scan() override;
  void WatchChanges(std::function<void()> onChange) override;

  // Every report sent to any device of the bus, in order.
  const std::vector<Report>& Reports() const { return *reports_; }
  int ScanCount() const { return scans_; }
  bool Watching() const { return static_cast<bool>(onChange_); }

 private:
  std::vector<std::shared_ptr<FakeDevice>> devices_;
  std::shared_ptr<std::vector<Report>> reports_ = std::make_shared<std::vector<Report>>();
  std::function<void()> onChange_;
  int nextId_ = 0;
  int scans_ = 0;
};

}  // namespace vantrel::testing
