/*
 * Finds the first character of a slot string that the table cannot type. It works on the string's
 * units without a copy and reports the character as a person would count and see it, a surrogate
 * pair whole. It also notes whether that character is in the Cyrillic block U+0400 to U+04FF or is
 * an ASCII letter.
 */
#include "slot/UnwritableCharacter.h"

#include <string_view>

#include "slot/SlotCodes.h"
#include "slot/TextUnits.h"

namespace vantrel {

std::optional<UnwritableCharacter> FindUnwritable(const KeyCodeTable& table, const QString& text) {
  const std::u16string_view units = Utf16Units(text);
  const std::optional<std::size_t> index = FirstUnencodable(table, units);
  if (!index) {
    return std::nullopt;
  }
  const auto at = static_cast<qsizetype>(*index);
  // A lone high surrogate, or one at the very end, is taken as a single unit.
  const bool pair =
      text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
  UnwritableCharacter found;
  found.position = CharacterPosition(units, *index);
  found.character = text.mid(at, pair ? 2 : 1);
  const char16_t unit = text.at(at).unicode();
  // Both flags look at the first unit only, so a surrogate pair never sets either.
  found.cyrillic = unit >= 0x0400 && unit <= 0x04FF;
  found.latin = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
  return found;
}

}  // namespace vantrel
