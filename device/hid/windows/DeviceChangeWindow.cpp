/*
 * Runs a hidden message-only window whose procedure calls the owner's callback when a HID
 * interface arrives or leaves, or on its own timer. Create registers the window class, makes the
 * window and stores a pointer to the owner's callback in the window's user data. It then tries a
 * device-interface notification for the HID class and falls back to a timer. The destructor
 * unregisters the notification, stops the timer and clears the user data before destroying the
 * window, so no message reaches a freed callback.
 */
#include "hid/windows/DeviceChangeWindow.h"

#include <windows.h>

#include <dbt.h>

extern "C" {
#include <hidsdi.h>
}

namespace vantrel {

namespace {

constexpr UINT_PTR kTimerId = 1;

// The window's user data points at its owner's callback.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The pointer is null until Create stores it and again after the destructor clears it; messages
  // in those spans go to the default procedure.
  auto* onChange =
      reinterpret_cast<std::function<void()>*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (onChange != nullptr) {
    if (message == WM_TIMER && wParam == kTimerId) {
      (*onChange)();
      return 0;
    }
    // Only arrivals and completed removals of device interfaces count; lParam points at the
    // broadcast header that says what kind of device sent it.
    if (message == WM_DEVICECHANGE &&
        (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE) && lParam != 0 &&
        reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam)->dbch_devicetype ==
            DBT_DEVTYP_DEVICEINTERFACE) {
      (*onChange)();
      return TRUE;
    }
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = DeviceChangeWindow::kClassName;
  // A class already registered by an earlier Create counts as success, so several watchers can
  // share it.
  return RegisterClassExW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

DeviceChangeWindow::DeviceChangeWindow(std::function<void()> onChange)
    : onChange_(std::move(onChange)) {}

std::unique_ptr<DeviceChangeWindow> DeviceChangeWindow::Create(std::function<void()> onChange,
                                                               bool notifications,
                                                               unsigned timerMs) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!RegisterWindowClass(instance)) {
    return nullptr;
  }
  std::unique_ptr<DeviceChangeWindow> watcher(new DeviceChangeWindow(std::move(onChange)));
  const HWND window =
      CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
  if (window == nullptr) {
    return nullptr;
  }
  watcher->window_ = window;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&watcher->onChange_));

  if (notifications) {
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    HidD_GetHidGuid(&filter.dbcc_classguid);
    watcher->notification_ =
        RegisterDeviceNotificationW(window, &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (watcher->notification_ != nullptr) {
      watcher->mode_ = Mode::DeviceNotifications;
      return watcher;
    }
  }
  if (SetTimer(window, kTimerId, timerMs, nullptr) == 0) {
    return nullptr;
  }
  watcher->mode_ = Mode::Timer;
  return watcher;
}

DeviceChangeWindow::~DeviceChangeWindow() {
  if (notification_ != nullptr) {
    UnregisterDeviceNotification(notification_);
  }
  if (window_ != nullptr) {
    const auto window = static_cast<HWND>(window_);
    KillTimer(window, kTimerId);
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
  }
}

}  // namespace vantrel
