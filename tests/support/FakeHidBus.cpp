/*
 * Simulates a HID bus for the controller's tests. The bus holds FakeDevice records through shared
 * pointers, and each Scan makes a fresh FakeNode for every plugged-in record. Every node points at
 * that same record and at the bus's shared report log, so flags a test changes on the record reach
 * nodes already handed out. Plug and Unplug change the device list and then call the callback set
 * by WatchChanges, while AddQuietly leaves notifying to the test. An accepted report is stored
 * both on its device and, with the device's identity, in the bus log.
 */
#include "FakeHidBus.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel::testing {

namespace {

// Like a real node, it keeps the product string the scan listed, and asks the device again only
// while that string is missing or empty.
class FakeNode : public HidNode {
 public:
  // device_ is declared before listedProduct_, so it is already initialised when the listed
  // product is copied from it. Later changes to `product` reach this node only while that copy is
  // missing or empty.
  FakeNode(std::shared_ptr<FakeDevice> device,
           std::shared_ptr<std::vector<FakeHidBus::Report>> busReports)
      : device_(std::move(device)),
        busReports_(std::move(busReports)),
        listedProduct_(device_->product) {}

  // The throw flag wins over everything. A listed u"" with `product` later set to u"Vantrel"
  // returns u"Vantrel" while the device is plugged in, and nullopt once it is unplugged.
  std::optional<std::u16string> ReadProductString() override {
    if (device_->throwOnProductRead) {
      throw std::runtime_error("product string read failed");
    }
    if (listedProduct_ && !listedProduct_->empty()) {
      return listedProduct_;
    }
    return device_->pluggedIn ? device_->product : std::nullopt;
  }

  // Read from the device each time, so it turns nullopt as soon as the device is unplugged.
  std::optional<int> ReadFeatureReportByteLength() override {
    return device_->pluggedIn ? device_->featureReportLength : std::nullopt;
  }

  std::string Path() const override { return device_->path; }
  bool MayOpen() override { return device_->pluggedIn && !device_->denyAccess; }

  // Gone is checked before AccessDenied, so an unplugged device that also denies access reports
  // Gone. `opens` counts only successful opens.
  HidResult Open() override {
    if (!device_->pluggedIn) {
      return HidResult::Gone;
    }
    if (device_->denyAccess) {
      return HidResult::AccessDenied;
    }
    ++device_->opens;
    device_->open = true;
    return HidResult::Accepted;
  }

  void Close() override { device_->open = false; }

  bool StillPresent() override { return device_->pluggedIn; }

  // `attempts` rises before any check, so refused and lost reports use up numbers too. With
  // unplugAtReport = 2, report 1 is accepted and report 2 and every later one return Gone. A
  // report to an unopened device is Refused before the throw and refuse numbers are checked.
  HidResult SendFeatureReport(std::span<const std::uint8_t> report) override {
    const int number = ++device_->attempts;
    if (device_->unplugAtReport == number) {
      device_->pluggedIn = false;
    }
    if (!device_->pluggedIn) {
      return HidResult::Gone;
    }
    if (!device_->open) {
      return HidResult::Refused;
    }
    if (device_->throwAtReport == number) {
      throw std::runtime_error("HID layer failure");
    }
    if (device_->refuseReport == number) {
      return HidResult::Refused;
    }
    device_->reports.emplace_back(report.begin(), report.end());
    // Copies the bytes just stored on the device into the shared log, in send order across all
    // devices.
    busReports_->push_back({device_->identity, device_->reports.back()});
    return HidResult::Accepted;
  }

 private:
  std::shared_ptr<FakeDevice> device_;
  std::shared_ptr<std::vector<FakeHidBus::Report>> busReports_;
  std::optional<std::u16string> listedProduct_;
};

}  // namespace

// nextId_ is raised first, so the first device is fake:1 at /dev/hidraw1. Identities are never
// reused, even after Unplug.
std::shared_ptr<FakeDevice> FakeHidBus::AddQuietly(std::optional<std::u16string> product,
                                                   std::optional<int> featureReportLength) {
  auto device = std::make_shared<FakeDevice>();
  device->identity = "fake:" + std::to_string(++nextId_);
  device->path = "/dev/hidraw" + std::to_string(nextId_);
  device->product = std::move(product);
  device->featureReportLength = featureReportLength;
  devices_.push_back(device);
  return device;
}

std::shared_ptr<FakeDevice> FakeHidBus::Plug(std::optional<std::u16string> product,
                                             std::optional<int> featureReportLength) {
  auto device = AddQuietly(std::move(product), featureReportLength);
  Notify();
  return device;
}

// Removing the record keeps later scans from listing it. The test's pointer still shows its final
// state and counters.
void FakeHidBus::Unplug(const std::shared_ptr<FakeDevice>& device) {
  device->pluggedIn = false;
  device->open = false;
  std::erase(devices_, device);
  Notify();
}

// Does nothing until WatchChanges has set a callback.
void FakeHidBus::Notify() {
  if (onChange_) {
    onChange_();
  }
}

// Counts every call, including scans that find nothing. A record lost through unplugAtReport stays
// in devices_ but is skipped here.
std::vector<HidScanEntry> FakeHidBus::Scan() {
  ++scans_;
  std::vector<HidScanEntry> entries;
  for (const auto& device : devices_) {
    if (device->pluggedIn) {
      entries.push_back({device->identity, std::make_unique<FakeNode>(device, reports_)});
    }
  }
  return entries;
}

// Replaces any earlier callback, so only the last watcher is notified.
void FakeHidBus::WatchChanges(std::function<void()> onChange) {
  onChange_ = std::move(onChange);
}

}  // namespace vantrel::testing
