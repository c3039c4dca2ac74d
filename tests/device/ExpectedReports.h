#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "ExpectedKeyCodes.h"

namespace vantrel::testing {

using CommandData = std::pair<std::uint8_t, std::uint8_t>;
using ReportBytes = std::vector<std::uint8_t>;

// Full feature reports as the device must receive them: report ID 0, command, data, zero padding.
inline std::vector<ReportBytes> ReportsOf(const std::vector<CommandData>& pairs, int length) {
  std::vector<ReportBytes> reports;
  for (const auto& [command, data] : pairs) {
    ReportBytes bytes(static_cast<std::size_t>(length), 0);
    bytes[1] = command;
    bytes[2] = data;
    reports.push_back(std::move(bytes));
  }
  return reports;
}

// The (command, data) pairs of a whole slot write; every unit of `text` must have a code.
inline std::vector<CommandData> PairsOfWrite(std::uint8_t slot, std::u16string_view text,
                                             bool enter) {
  const auto begin = static_cast<std::uint8_t>(slot * 10);
  const auto put = static_cast<std::uint8_t>(slot * 10 + 1);
  std::vector<CommandData> pairs{{begin, 0}};
  for (const char16_t unit : text) {
    pairs.emplace_back(put, ExpectedKeyCode(unit).value());
  }
  if (enter) {
    pairs.emplace_back(put, 96);
  }
  pairs.emplace_back(put, 0);
  return pairs;
}

}  // namespace vantrel::testing
