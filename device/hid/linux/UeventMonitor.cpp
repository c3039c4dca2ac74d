#include "hid/linux/UeventMonitor.h"

#include <libudev.h>

#include <QSocketNotifier>
#include <cstring>

namespace vantrel {

std::unique_ptr<UeventMonitor> UeventMonitor::Start(Source source,
                                                    std::function<void()> onAddOrRemove) {
  udev* const context = udev_new();
  if (context == nullptr) {
    return nullptr;
  }
  udev_monitor* const monitor =
      udev_monitor_new_from_netlink(context, source == Source::Udev ? "udev" : "kernel");
  if (monitor == nullptr) {
    udev_unref(context);
    return nullptr;
  }
  // From here on the monitor owns both references and releases them when it fails.
  std::unique_ptr<UeventMonitor> watcher(
      new UeventMonitor(context, monitor, std::move(onAddOrRemove)));
  if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0 ||
      udev_monitor_enable_receiving(monitor) < 0) {
    return nullptr;
  }
  const int fd = udev_monitor_get_fd(monitor);
  if (fd < 0) {
    return nullptr;
  }
  watcher->notifier_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(watcher->notifier_.get(), &QSocketNotifier::activated,
                   [raw = watcher.get()] { raw->ReadEvents(); });
  return watcher;
}

UeventMonitor::UeventMonitor(udev* context, udev_monitor* monitor,
                             std::function<void()> onAddOrRemove)
    : context_(context), monitor_(monitor), onAddOrRemove_(std::move(onAddOrRemove)) {}

UeventMonitor::~UeventMonitor() {
  notifier_.reset();
  udev_monitor_unref(monitor_);
  udev_unref(context_);
}

void UeventMonitor::ReadEvents() {
  // The socket is non-blocking: read what is queued, then leave. Whatever is left (after a
  // message libudev would not accept) wakes the notifier again.
  bool changed = false;
  while (udev_device* const device = udev_monitor_receive_device(monitor_)) {
    const char* const action = udev_device_get_action(device);
    if (action != nullptr &&
        (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0)) {
      changed = true;
    }
    udev_device_unref(device);
  }
  if (changed) {
    onAddOrRemove_();
  }
}

}  // namespace vantrel
