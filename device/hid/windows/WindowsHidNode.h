#pragma once

#include <optional>
#include <string>

#include "hid/HidNode.h"

namespace vantrel {

// One HID class interface as a scan found it, reached through its interface path.
class WindowsHidNode : public HidNode {
 public:
  explicit WindowsHidNode(std::wstring interfacePath);
  ~WindowsHidNode() override;
  WindowsHidNode(const WindowsHidNode&) = delete;
  WindowsHidNode& operator=(const WindowsHidNode&) = delete;

  // Both are read through a handle without access rights, which Windows grants for HID devices
  // that others (the system's keyboard and mouse drivers too) hold open.
  std::optional<std::u16string> ReadProductString() override;
  std::optional<int> ReadFeatureReportByteLength() override;
  std::string Path() const override;
  // Windows cannot be asked without opening: whether it opens now as Open() opens it, closed at
  // once.
  bool MayOpen() override;
  HidResult Open() override;
  void Close() override;
  HidResult SendFeatureReport(std::span<const std::uint8_t> report) override;
  bool StillPresent() override;

 private:
  std::wstring interfacePath_;
  std::optional<std::u16string> product_;
  void* open_ = nullptr;  // the handle while open
};

}  // namespace vantrel
