#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "hid/HidDevice.h"
#include "hid/HidPlatform.h"

namespace vantrel {

// Keeps the list of HID devices and reports changes to it: a first scan once the event loop runs,
// then a rescan on every change notification, reporting removals first and then arrivals, which
// are appended to the list. While changes are held (during an enumeration pass) notifications only
// mark a rescan as due; it runs when the last hold is released.
class HidController : public QObject {
  Q_OBJECT

 public:
  using DeviceHandler = std::function<void(HidDevice&)>;
  using EnumerateHandler = std::function<bool(HidDevice& HidDev, int Idx)>;

  // Holds change notifications back for as long as it lives.
  class ChangeHold {
   public:
    explicit ChangeHold(HidController& controller);
    ~ChangeHold();
    ChangeHold(const ChangeHold&) = delete;
    ChangeHold& operator=(const ChangeHold&) = delete;

   private:
    HidController& controller_;
  };

  explicit HidController(HidPlatform& platform, QObject* parent = nullptr);
  ~HidController() override;

  void SetArrivalHandler(DeviceHandler handler) { onArrival_ = std::move(handler); }
  void SetRemovalHandler(DeviceHandler handler) { onRemoval_ = std::move(handler); }

  // Visits, in list order, each plugged-in device of the list as it stood when the pass started,
  // until the handler returns false. The device may be opened only during its handler call.
  void Enumerate(const EnumerateHandler& handler);

  // A change notification from the platform.
  void DevicesMayHaveChanged();

  int Count() const { return static_cast<int>(devices_.size()); }

  // Closes and forgets every device; no handler is called.
  void ReleaseDevices();

 private:
  void Rescan();
  void Release();

  HidPlatform& platform_;
  std::vector<std::unique_ptr<HidDevice>> devices_;
  DeviceHandler onArrival_;
  DeviceHandler onRemoval_;
  int holds_ = 0;
  bool rescanDue_ = false;
  bool watching_ = false;
};

}  // namespace vantrel
