/*
 * Wraps a platform node so that no call throws: each node call sits in a try block, and failures
 * become empty values, false or Refused. Once MarkUnplugged has run, pluggedIn_ ends every node
 * access. openAllowed_, set by the controller around a handler call, gates opening. SetFeature
 * opens the node lazily, and Close both closes the handle and withdraws the permission.
 */
#include "hid/HidDevice.h"

#include <algorithm>
#include <utility>

namespace vantrel {

HidDevice::HidDevice(std::string identity, std::unique_ptr<HidNode> node)
    : identity_(std::move(identity)), node_(std::move(node)) {}

HidDevice::~HidDevice() {
  Close();
}

QString HidDevice::ProductName() {
  // A name once read is returned even after unplugging; an empty one is read again on the next
  // call.
  if (!productName_.isEmpty() || !pluggedIn_) {
    return productName_;
  }
  try {
    const std::optional<std::u16string> raw = node_->ReadProductString();
    if (!raw) {
      return productName_;
    }
    // find gives npos when there is no NUL, and min turns that into the full size.
    const std::size_t nul = std::min(raw->find(u'\0'), raw->size());
    // Names longer than kMaxProductNameLength units are cut at that length.
    const std::size_t length = std::min<std::size_t>(nul, kMaxProductNameLength);
    productName_ = QString::fromUtf16(raw->data(), static_cast<qsizetype>(length));
  } catch (...) {
    productName_.clear();
  }
  return productName_;
}

HidCaps HidDevice::Caps() {
  // An unknown length gives a zero FeatureReportByteLength, and the node is asked again on the
  // next call.
  if (caps_ || !pluggedIn_) {
    return caps_.value_or(HidCaps{});
  }
  try {
    if (const std::optional<int> length = node_->ReadFeatureReportByteLength()) {
      caps_ = HidCaps{*length};
    }
  } catch (...) {
    caps_.reset();
  }
  return caps_.value_or(HidCaps{});
}

std::string HidDevice::NodePath() const {
  try {
    return node_->Path();
  } catch (...) {
    return {};
  }
}

bool HidDevice::MayOpen() {
  if (!pluggedIn_) {
    return false;
  }
  try {
    return node_->MayOpen();
  } catch (...) {
    return false;
  }
}

HidResult HidDevice::SetFeature(std::span<const std::uint8_t> report) {
  if (!pluggedIn_) {
    // The checks run in order: gone, then not allowed, then opening.
    return HidResult::Gone;
  }
  if (!openAllowed_) {
    return HidResult::Refused;
  }
  try {
    if (!open_) {
      const HidResult opened = node_->Open();
      if (opened != HidResult::Accepted) {
        // An open failure such as AccessDenied is passed on as it is.
        return opened;
      }
      open_ = true;
    }
    return node_->SendFeatureReport(report);
  } catch (...) {
    return HidResult::Refused;
  }
}

bool HidDevice::StillPresent() {
  if (!pluggedIn_) {
    return false;
  }
  try {
    return node_->StillPresent();
  } catch (...) {
    return true;  // not known to have gone: the failure stays a refusal
  }
}

void HidDevice::Close() {
  // The permission is withdrawn even when nothing is open.
  openAllowed_ = false;
  if (!open_) {
    return;
  }
  // open_ is cleared before closing, so a throwing Close does not leave the handle counted as
  // open.
  open_ = false;
  try {
    node_->Close();
  } catch (...) {
    // Nothing more can be done for a handle that will not close.
  }
}

void HidDevice::MarkUnplugged() {
  Close();
  pluggedIn_ = false;
}

}  // namespace vantrel
