#include "window/SlotNoteText.h"

#include "presentation/HostLayoutNames.h"

namespace vantrel {

QString UnwritableNote(int slot, const UnwritableCharacter& found, bool nameCharacter,
                       HostLayout layout) {
  // One pass of arg(): the character must not be read as a place marker.
  QString note =
      nameCharacter
          ? QStringLiteral("строка %1, символ «%2» в позиции %3")
                .arg(QString::number(slot), found.character, QString::number(found.position))
          : QStringLiteral("строка %1, символ в позиции %2").arg(slot).arg(found.position);
  if (layout == HostLayout::Us) {
    note += QStringLiteral(": можно только символы клавиатуры US");
  } else {
    note +=
        QStringLiteral(": раскладка «%1» такой символ не набирает").arg(HostLayoutCaption(layout));
  }
  // The letters of another alphabet usually mean the person typed on the other layout.
  if (found.cyrillic && layout != HostLayout::Russian) {
    note += QStringLiteral("; похоже, включена русская раскладка");
  } else if (found.latin && layout == HostLayout::Russian) {
    note += QStringLiteral("; похоже, включена английская раскладка");
  }
  return note;
}

QString InsertionCutNote(int slot, int kept, int offered) {
  return QStringLiteral("строка %1: из %2 вставленных символов поместились %3, строка обрезана")
      .arg(slot)
      .arg(offered)
      .arg(kept);
}

}  // namespace vantrel
