#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

#include "keyboard/KeyCodeTable.h"
#include "keyboard/ScanCodes.h"

namespace vantrel::testing {

// One key press as a platform reports it.
struct KeyStroke {
  std::uint32_t scanCode = 0;
  bool shift = false;
  QString text;
};

// The key presses the device makes when it types `sent` and then, when `enter`, Enter: Shift
// first for a shifted key. Each character's press carries the same position of `texts`, which is
// what the computer's layout made of it (`sent` itself on English (US)).
inline std::vector<KeyStroke> DeviceKeyStrokes(const KeyCodeTable& table, ScanCodeSet set,
                                               std::u16string_view sent, std::u16string_view texts,
                                               bool enter) {
  std::vector<KeyStroke> strokes;
  for (std::size_t i = 0; i < sent.size(); ++i) {
    const KeyCodeEntry& entry = table[*table.CodeOf(sent[i])];
    if (entry.Shift == 1) {
      strokes.push_back({*ScanCodeOfUsage(set, 0xE1), false, QString()});
    }
    strokes.push_back(
        {*ScanCodeOfUsage(set, entry.Usage), entry.Shift == 1, QString(QChar(texts.at(i)))});
  }
  if (enter) {
    strokes.push_back(
        {*ScanCodeOfUsage(set, table[KeyCodeTable::kEnter].Usage), false, QStringLiteral("\r")});
  }
  return strokes;
}

}  // namespace vantrel::testing
