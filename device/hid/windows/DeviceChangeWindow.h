#pragma once

#include <functional>
#include <memory>

namespace vantrel {

// A message-only window that hears HID interfaces arrive and leave (WM_DEVICECHANGE for the HID
// class), or, where that cannot be registered, a timer of its own. Its messages reach it through
// the message pump of the thread that made it, which is the event loop's; it must be destroyed on
// that thread as well.
class DeviceChangeWindow {
 public:
  enum class Mode { DeviceNotifications, Timer };

  // Calls `onChange` for every HID arrival or removal, or in Timer mode every `timerMs`. With
  // `notifications` false it starts in Timer mode. nullptr when no window can be made.
  static std::unique_ptr<DeviceChangeWindow> Create(std::function<void()> onChange,
                                                    bool notifications, unsigned timerMs);

  ~DeviceChangeWindow();
  DeviceChangeWindow(const DeviceChangeWindow&) = delete;
  DeviceChangeWindow& operator=(const DeviceChangeWindow&) = delete;

  Mode Watching() const { return mode_; }

  // The window class, by which tests find the window.
  static constexpr const wchar_t* kClassName = L"VantrelDeviceChange";

 private:
  explicit DeviceChangeWindow(std::function<void()> onChange);
  std::function<void()> onChange_;
  void* window_ = nullptr;
  void* notification_ = nullptr;
  Mode mode_ = Mode::Timer;
};

}  // namespace vantrel
