/*
 * Builds the status notes for a slot's string: one for a character the device cannot type, one for
 * pasted text cut to fit the slot.
 */
#include "SlotNoteText.h"

namespace vantrel {

// With nameCharacter false the note gives only the character's position, not the character.
QString UnwritableNote(int slot, const UnwritableCharacter& found, bool nameCharacter) {
  // One pass of arg(): the character must not be read as a place marker.
  QString note =
      nameCharacter
          ? QStringLiteral("строка %1, символ «%2» в позиции %3")
                .arg(QString::number(slot), found.character, QString::number(found.position))
          : QStringLiteral("строка %1, символ в позиции %2").arg(slot).arg(found.position);
  note += QStringLiteral(": можно только символы клавиатуры US");
  // Cyrillic input adds a hint that the Russian layout is likely switched on.
  if (found.cyrillic) {
    note += QStringLiteral("; похоже, включена русская раскладка");
  }
  return note;
}

// The placeholders take offered before kept: slot 2, offered 40, kept 32 gives "строка 2: из 40
// вставленных символов поместились 32, строка обрезана".
QString InsertionCutNote(int slot, int kept, int offered) {
  return QStringLiteral("строка %1: из %2 вставленных символов поместились %3, строка обрезана")
      .arg(slot)
      .arg(offered)
      .arg(kept);
}

}  // namespace vantrel
