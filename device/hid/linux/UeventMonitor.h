#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

namespace vantrel {

// Listens for hidraw nodes coming and going, through a libudev monitor whose socket the event loop
// watches. Lives on the event loop's thread.
class UeventMonitor {
 public:
  enum class Source {
    Udev,    // events after the udev daemon has handled them (permissions are set by then)
    Kernel,  // the kernel's own events, for systems that run no udev daemon
  };

  // Calls `onAddOrRemove` once for each batch of events that holds an add or a remove. nullptr
  // when the source cannot be listened to.
  static std::unique_ptr<UeventMonitor> Start(Source source, std::function<void()> onAddOrRemove);

  ~UeventMonitor();
  UeventMonitor(const UeventMonitor&) = delete;
  UeventMonitor& operator=(const UeventMonitor&) = delete;

 private:
  UeventMonitor(udev* context, udev_monitor* monitor, std::function<void()> onAddOrRemove);
  void ReadEvents();

  udev* context_;
  udev_monitor* monitor_;
  std::function<void()> onAddOrRemove_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vantrel
