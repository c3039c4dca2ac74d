#pragma once

#include <cstdint>
#include <span>

namespace vantrel {

enum class DescriptorStatus {
  Ok,
  Truncated,  // an item runs past the end
  Malformed,  // a value or structure no HID parser would accept
};

struct FeatureReportSize {
  DescriptorStatus status = DescriptorStatus::Malformed;
  // The longest feature report in bytes, plus one for the report ID byte (also when the device
  // uses no report IDs); 0 when the descriptor declares no feature report. 0 unless status is Ok.
  int byteLength = 0;
};

// Reads a HID report descriptor and works out its feature report length the way Windows reports
// it as FeatureReportByteLength: per report ID the bits of every Feature item, rounded up to whole
// bytes; the longest of these plus one. Refuses truncated or malformed input without reading past
// its end.
FeatureReportSize ParseFeatureReportSize(std::span<const std::uint8_t> descriptor);

}  // namespace vantrel
