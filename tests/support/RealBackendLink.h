#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "EventLoop.h"
#include "FakePause.h"
#include "RecordingWindow.h"
#include "hid/HidController.h"
#include "hid/HidPlatform.h"
#include "link/DeviceLink.h"
#include "presentation/LinkPresenter.h"

namespace vantrel::testing {

// A real backend, counting its scans so that a test knows when the first one has run.
template <typename Real>
class CountingPlatform : public HidPlatform {
 public:
  std::vector<HidScanEntry> Scan() override {
    std::vector<HidScanEntry> entries = real.Scan();
    ++scans;
    found += static_cast<int>(entries.size());
    return entries;
  }
  void WatchChanges(std::function<void()> onChange) override {
    real.WatchChanges(std::move(onChange));
  }

  Real real;
  int scans = 0;
  int found = 0;
};

// The device link over a real backend, with stand-ins for the window and the pause; its buttons
// start enabled. FirstScan() runs the event loop until the backend has been scanned once.
template <typename Real>
struct RealBackendLink {
  RealBackendLink() { window.buttonsEnabled = true; }
  bool FirstScan() {
    return RunEventsUntil([this] { return platform.scans >= 1; });
  }

  CountingPlatform<Real> platform;
  HidController controller{platform};
  RecordingWindow window;
  FakePause pause;
  DeviceLink link{controller, pause};
  LinkPresenter presenter{link, window};
};

}  // namespace vantrel::testing
