/*
 * Implements the Linux HID platform. Scan turns hidapi's list into one node per hidraw path, each
 * tied to the sysfs device behind it at scan time. WatchChanges picks how change callbacks arrive:
 * a udev or kernel event monitor when events are wanted and one starts, else a repeating Qt timer.
 * Environment supplies the list function and the paths both steps read.
 */
#include "hid/linux/LinuxHidPlatform.h"

#include <unistd.h>

#include <QTimer>
#include <unordered_set>

#include "hid/linux/HidrawNode.h"
#include "hid/linux/UeventMonitor.h"

namespace vantrel {

LinuxHidPlatform::LinuxHidPlatform() : LinuxHidPlatform(Environment{}) {}

LinuxHidPlatform::LinuxHidPlatform(Environment environment)
    : environment_(std::move(environment)), sysfs_(environment_.sysfsRoot) {}

LinuxHidPlatform::~LinuxHidPlatform() = default;

std::vector<HidScanEntry> LinuxHidPlatform::Scan() {
  std::vector<HidScanEntry> entries;
  std::unordered_set<std::string> seen;
  for (HidapiEntry& listed : environment_.enumerate()) {
    // hidapi lists a node once per top-level usage; the first entry stands for the node.
    if (!seen.insert(listed.path).second) {
      continue;
    }
    // The node name is the last path component, e.g. /dev/hidraw3 gives hidraw3. A path without a
    // slash stays whole, since rfind gives npos and npos + 1 wraps to 0.
    const std::string name = listed.path.substr(listed.path.rfind('/') + 1);
    std::optional<std::string> device = sysfs_.DeviceOf(name);
    if (!device) {
      continue;  // gone since hidapi listed it
    }
    std::string identity = listed.path + "@" + *device;
    entries.push_back(
        {std::move(identity),
         std::make_unique<HidrawNode>(listed.path, name, std::move(*device),
                                      std::move(listed.product), sysfs_, environment_.enumerate)});
  }
  return entries;
}

void LinuxHidPlatform::WatchChanges(std::function<void()> onChange) {
  // Any earlier watcher is dropped first, so a second call replaces the earlier callback instead
  // of adding one.
  monitor_.reset();
  timer_.reset();
  if (environment_.listenForEvents) {
    // The udev control file exists while a udev daemon runs; its processed events are preferred,
    // and the kernel's are used otherwise.
    const bool udevRuns = access(environment_.udevControl.c_str(), F_OK) == 0;
    const UeventMonitor::Source source =
        udevRuns ? UeventMonitor::Source::Udev : UeventMonitor::Source::Kernel;
    monitor_ = UeventMonitor::Start(source, onChange);
    if (monitor_) {
      source_ = udevRuns ? ChangeSource::Udev : ChangeSource::Kernel;
      return;
    }
  }
  timer_ = std::make_unique<QTimer>();
  timer_->setInterval(kRescanIntervalMs);
  QObject::connect(timer_.get(), &QTimer::timeout, std::move(onChange));
  timer_->start();
  source_ = ChangeSource::Timer;
}

}  // namespace vantrel
