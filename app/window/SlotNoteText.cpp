#include "window/SlotNoteText.h"

#include <QCoreApplication>

#include "presentation/HostLayoutNames.h"

namespace vantrel {

QString UnwritableNote(int slot, const UnwritableCharacter& found, bool nameCharacter,
                       HostLayout layout) {
  // One pass of arg(): the character must not be read as a place marker.
  QString note =
      nameCharacter
          ? QCoreApplication::translate("vantrel", "строка %1, %2-й символ «%3»")
                .arg(QString::number(slot), QString::number(found.position), found.character)
          : QCoreApplication::translate("vantrel", "строка %1, %2-й символ")
                .arg(slot)
                .arg(found.position);
  // Letters of the other alphabet usually mean the person typed on another layout than chosen.
  const QString chosen = HostLayoutCaption(layout);
  if (found.cyrillic && layout != HostLayout::Russian) {
    return note + QCoreApplication::translate(
                      "vantrel", ": похоже, включена русская раскладка, а выбрана «%1»")
                      .arg(chosen);
  }
  if (found.latin && layout == HostLayout::Russian) {
    return note + QCoreApplication::translate(
                      "vantrel", ": похоже, включена английская раскладка, а выбрана «%1»")
                      .arg(chosen);
  }
  // The device presses no AltGr and no dead key: on another layout, only what comes without them.
  return note +
         (layout == HostLayout::Us
              ? QCoreApplication::translate("vantrel", ": такого символа нет на клавиатуре US")
              : QCoreApplication::translate("vantrel",
                                            ": устройство не наберёт его на этой "
                                            "раскладке, AltGr оно не нажимает"));
}

QString InsertionCutNote(int slot, int kept, int offered) {
  // Said so that the verb agrees with any number.
  return QCoreApplication::translate("vantrel",
                                     "строка %1 обрезана: символов вставлено %2, поместилось %3")
      .arg(slot)
      .arg(offered)
      .arg(kept);
}

}  // namespace vantrel
