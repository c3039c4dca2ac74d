/*
 * Lists HID interfaces as scan entries keyed by their UTF-8 path, and starts a DeviceChangeWindow
 * for changes, noting whether it gets device notifications or only a timer.
 */
#include "hid/windows/WindowsHidPlatform.h"

#include "hid/windows/DeviceChangeWindow.h"
#include "hid/windows/HidInterfaces.h"
#include "hid/windows/WindowsHidNode.h"
#include "hid/windows/WindowsText.h"

namespace vantrel {

WindowsHidPlatform::WindowsHidPlatform() : WindowsHidPlatform(Environment{}) {}

WindowsHidPlatform::WindowsHidPlatform(Environment environment) : environment_(environment) {}

WindowsHidPlatform::~WindowsHidPlatform() = default;

std::vector<HidScanEntry> WindowsHidPlatform::Scan() {
  std::vector<HidScanEntry> entries;
  for (std::wstring& path : ListHidInterfaces()) {
    // Converted before the move below; the other way round, the identity would come from a
    // moved-from string.
    std::string identity = Utf8FromWide(path);
    entries.push_back({std::move(identity), std::make_unique<WindowsHidNode>(std::move(path))});
  }
  return entries;
}

void WindowsHidPlatform::WatchChanges(std::function<void()> onChange) {
  // The old window goes first; if Create returns null, the source stays NotWatching.
  window_.reset();
  source_ = ChangeSource::NotWatching;
  window_ = DeviceChangeWindow::Create(std::move(onChange), environment_.listenForEvents,
                                       kRescanIntervalMs);
  if (window_) {
    source_ = window_->Watching() == DeviceChangeWindow::Mode::DeviceNotifications
                  ? ChangeSource::DeviceNotifications
                  : ChangeSource::Timer;
  }
}

}  // namespace vantrel
