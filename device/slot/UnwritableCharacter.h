#pragma once

#include <QString>
#include <optional>

#include "keyboard/KeyCodeTable.h"

namespace vantrel {

// The first character of a slot's string that the device cannot type.
struct UnwritableCharacter {
  int position = 0;   // 1-based, counted in characters as a person counts them
  QString character;  // one UTF-16 unit, or both halves of a surrogate pair
  bool cyrillic = false;
  bool latin = false;  // a letter A to Z, in either case
};

std::optional<UnwritableCharacter> FindUnwritable(const KeyCodeTable& table, const QString& text);

}  // namespace vantrel
