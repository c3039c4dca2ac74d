#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hid/HidPlatform.h"

namespace vantrel {

class DeviceChangeWindow;

// The HID devices of a Windows machine: SetupAPI's HID class interfaces for the list, the HID
// functions for the devices, WM_DEVICECHANGE for changes, and a 1 s rescan where the system will
// not send those.
class WindowsHidPlatform : public HidPlatform {
 public:
  enum class ChangeSource { NotWatching, DeviceNotifications, Timer };

  // What the platform listens to; the default is the machine's own. Tests replace it.
  struct Environment {
    bool listenForEvents = true;  // false: rescan on the timer only
  };

  WindowsHidPlatform();
  explicit WindowsHidPlatform(Environment environment);
  ~WindowsHidPlatform() override;
  WindowsHidPlatform(const WindowsHidPlatform&) = delete;
  WindowsHidPlatform& operator=(const WindowsHidPlatform&) = delete;

  // One entry per HID class interface. The identity is the interface path, which names the
  // device's instance and stays its own while it is plugged in.
  std::vector<HidScanEntry> Scan() override;
  // The changes arrive as window messages, which the calling thread's message pump (the event
  // loop's) dispatches.
  void WatchChanges(std::function<void()> onChange) override;

  ChangeSource Watching() const { return source_; }

 private:
  Environment environment_;
  ChangeSource source_ = ChangeSource::NotWatching;
  std::unique_ptr<DeviceChangeWindow> window_;
};

}  // namespace vantrel
