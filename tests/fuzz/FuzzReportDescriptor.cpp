// Feeds arbitrary bytes to the report descriptor parser. Besides the sanitizers' checks, the
// result must be consistent: a length only when the descriptor is accepted, within what a 16-bit
// FeatureReportByteLength can hold, never a lone report ID byte, and the same on a second run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "hid/ReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> descriptor(data, size);
  const vantrel::FeatureReportSize first = vantrel::ParseFeatureReportSize(descriptor);
  const vantrel::FeatureReportSize again = vantrel::ParseFeatureReportSize(descriptor);

  if (first.status != again.status || first.byteLength != again.byteLength) {
    std::abort();
  }
  if (first.status != vantrel::DescriptorStatus::Ok && first.byteLength != 0) {
    std::abort();
  }
  if (first.byteLength < 0 || first.byteLength == 1 || first.byteLength > 0xFFFF) {
    std::abort();
  }
  if (size == 0 && first.status == vantrel::DescriptorStatus::Ok) {
    std::abort();
  }
  return 0;
}
