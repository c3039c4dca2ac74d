#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hid/HidPlatform.h"
#include "hid/linux/Hidapi.h"
#include "hid/linux/HidrawSysfs.h"

class QTimer;

namespace vantrel {

class UeventMonitor;

// The HID devices of a Linux machine: hidapi's hidraw backend for the list and the devices, the
// udev daemon's events (or the kernel's, where no daemon runs) for changes, and a 1 s rescan where
// neither can be listened to.
class LinuxHidPlatform : public HidPlatform {
 public:
  enum class ChangeSource { NotWatching, Udev, Kernel, Timer };

  // What the platform reads; the defaults are the machine's own. Tests replace them.
  struct Environment {
    std::function<std::vector<HidapiEntry>()> enumerate = &Hidapi::Enumerate;
    std::string sysfsRoot = "/sys";
    std::string udevControl = "/run/udev/control";  // exists while a udev daemon runs
    bool listenForEvents = true;                    // false: rescan on the timer only
  };

  LinuxHidPlatform();
  explicit LinuxHidPlatform(Environment environment);
  ~LinuxHidPlatform() override;
  LinuxHidPlatform(const LinuxHidPlatform&) = delete;
  LinuxHidPlatform& operator=(const LinuxHidPlatform&) = delete;

  // One entry per hidraw node, in hidapi's order. The identity joins the node's path with the
  // sysfs path of the HID device behind it, which the kernel never gives to another device.
  std::vector<HidScanEntry> Scan() override;
  void WatchChanges(std::function<void()> onChange) override;

  ChangeSource Watching() const { return source_; }

 private:
  Environment environment_;
  HidrawSysfs sysfs_;
  ChangeSource source_ = ChangeSource::NotWatching;
  std::unique_ptr<UeventMonitor> monitor_;
  std::unique_ptr<QTimer> timer_;
};

}  // namespace vantrel
