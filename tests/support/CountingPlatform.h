#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "HidPlatform.h"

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

}  // namespace vantrel::testing
