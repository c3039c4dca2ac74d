/*
 * Keeps the device list in step with the platform. Each change notification triggers a Rescan,
 * which matches the scanned entries to known devices by identity, drops and reports the ones that
 * are gone, then appends and reports the new ones. ChangeHold counts the active holds in holds_.
 * While any hold is active, a notification only sets rescanDue_, and releasing the last hold runs
 * the due rescan. Enumerate and Rescan both hold, so handlers never see the list change beneath
 * them. A device may be opened only between AllowOpen and Close around its handler call.
 */
#include "hid/HidController.h"

#include <QTimer>
#include <algorithm>
#include <unordered_map>

namespace vantrel {

HidController::ChangeHold::ChangeHold(HidController& controller) : controller_(controller) {
  ++controller_.holds_;
}

HidController::ChangeHold::~ChangeHold() {
  controller_.Release();
}

HidController::HidController(HidPlatform& platform, QObject* parent)
    : QObject(parent), platform_(platform) {
  // The first scan waits for the event loop, so that every handler is wired up by then.
  QTimer::singleShot(0, this, [this] {
    // This guard keeps the watcher from being registered more than once.
    if (!watching_) {
      watching_ = true;
      platform_.WatchChanges([this] { DevicesMayHaveChanged(); });
    }
    DevicesMayHaveChanged();
  });
}

HidController::~HidController() {
  ReleaseDevices();
}

void HidController::Enumerate(const EnumerateHandler& handler) {
  ChangeHold hold(*this);
  // The count is fixed at the start; since a hold blocks rescans, the indexes stay valid through
  // the whole pass.
  const std::size_t count = devices_.size();
  for (std::size_t i = 0; i < count; ++i) {
    HidDevice& device = *devices_[i];
    if (!device.IsPluggedIn()) {
      continue;
    }
    device.AllowOpen();
    const bool goOn = handler(device, static_cast<int>(i));
    // Each device is closed after its handler, whatever the handler did, so no handle outlives the
    // call.
    device.Close();
    if (!goOn) {
      break;
    }
  }
}

void HidController::DevicesMayHaveChanged() {
  if (holds_ > 0) {
    rescanDue_ = true;
    return;
  }
  Rescan();
}

void HidController::ReleaseDevices() {
  for (const auto& device : devices_) {
    device->MarkUnplugged();
  }
  devices_.clear();
}

void HidController::Release() {
  // A due rescan runs only when this was the last hold.
  if (--holds_ > 0 || !rescanDue_) {
    return;
  }
  rescanDue_ = false;
  // Rescan takes its own hold. A notification during its handlers sets rescanDue_ again, so the
  // rescan repeats when that hold ends.
  Rescan();
}

void HidController::Rescan() {
  // Handlers run with changes held, so a notification they cause waits for the next round.
  ChangeHold hold(*this);
  std::vector<HidScanEntry> present = platform_.Scan();
  std::unordered_map<std::string, std::size_t> presentIndex;
  for (std::size_t i = 0; i < present.size(); ++i) {
    // emplace keeps the first index for an identity that is listed twice.
    presentIndex.emplace(present[i].identity, i);
  }

  std::vector<std::unique_ptr<HidDevice>> gone;
  for (auto it = devices_.begin(); it != devices_.end();) {
    if (const auto found = presentIndex.find((*it)->Identity()); found != presentIndex.end()) {
      present[found->second].node.reset();  // known already: not an arrival
      ++it;
    } else {
      // The device is removed from the list before any removal handler runs, so handlers see the
      // list without it.
      gone.push_back(std::move(*it));
      it = devices_.erase(it);
    }
  }
  for (const auto& device : gone) {
    device->MarkUnplugged();
    if (onRemoval_) {
      onRemoval_(*device);
    }
  }

  const std::size_t firstNew = devices_.size();
  for (std::size_t i = 0; i < present.size(); ++i) {
    HidScanEntry& entry = present[i];
    // A node listed twice under one identity is one device.
    if (entry.node && presentIndex.at(entry.identity) == i) {
      // For example, take scan entries A, B, A with A already known. Entry 0 lost its node as
      // known, and entry 2 is not A's first index, so only B is added.
      devices_.push_back(std::make_unique<HidDevice>(entry.identity, std::move(entry.node)));
    }
  }
  // Arrivals are reported after every removal, and each device may open only during its own
  // handler.
  for (std::size_t i = firstNew; i < devices_.size(); ++i) {
    HidDevice& device = *devices_[i];
    device.AllowOpen();
    if (onArrival_) {
      onArrival_(device);
    }
    device.Close();
  }
}

}  // namespace vantrel
