/*
 * Composes the device check dialog's texts. CheckResultText joins three parts, one after another:
 * what came (count, Enter, unrecognized keys), which window slots it matches, and what the
 * keyboard layout did to it. MatchText reports exact matches first and looks for matches that
 * differ only in the trailing Enter only when none exist. LayoutText says nothing about the layout
 * when the system gave no scan codes.
 */
#include "dialogs/DeviceCheckText.h"

#include <QCoreApplication>
#include <QStringList>

#include "presentation/HostLayoutNames.h"

namespace vantrel {

namespace {

// A count of zero is reported as an Enter alone, in place of a count.
QString CountText(const KeyCapture& capture) {
  QString text = capture.Characters() == 0
                     ? QCoreApplication::translate("vantrel", "Пришёл только Enter, без символов.")
                     : QCoreApplication::translate("vantrel", "Получено символов: %1, %2.")
                           .arg(capture.Characters())
                           .arg(capture.EndedByEnter()
                                    ? QCoreApplication::translate("vantrel", "в конце Enter")
                                    : QCoreApplication::translate("vantrel", "без Enter в конце"));
  // Unrecognized keys are appended as a further sentence with their count.
  if (capture.Unknown() > 0) {
    text += QCoreApplication::translate("vantrel",
                                        " Не распознано: %1 — таких клавиш устройство не нажимает.")
                .arg(capture.Unknown());
  }
  return text;
}

// "строкой 2", "строками 1 и 3": the numbers stay with their word.
QString SlotNumbers(const std::vector<std::uint8_t>& slotList) {
  // One slot uses the singular form; more take the plural.
  if (slotList.size() == 1) {
    return QCoreApplication::translate("vantrel", "строкой %1").arg(slotList.front());
  }
  QStringList numbers;
  for (const std::uint8_t slot : slotList) {
    numbers.append(QString::number(slot));
  }
  // The last number is split off so it follows "и": {1, 3} gives "строками 1 и 3", {1, 2, 3} gives
  // "строками 1, 2 и 3", joined with a comma and a no-break space.
  const QString last = numbers.takeLast();
  return QCoreApplication::translate("vantrel", "строками %1 и %2")
      .arg(numbers.join(QStringLiteral(",\u00A0")), last);
}

// An exact match outweighs one that differs only in the Enter at the end.
QString MatchText(const KeyCapture& capture, const SlotStrings& strings) {
  // Any exact match ends the search, so near matches are never mentioned beside it.
  const std::vector<std::uint8_t> exact = capture.MatchingSlots(strings);
  if (!exact.empty()) {
    return QCoreApplication::translate("vantrel", "Совпадает со %1.").arg(SlotNumbers(exact));
  }
  const std::vector<std::uint8_t> butEnter = capture.SlotsDifferingOnlyInEnter(strings);
  if (butEnter.empty()) {
    return QCoreApplication::translate("vantrel", "Не совпадает ни с одной строкой в окне.");
  }
  // The pronoun follows the number of near-matching slots.
  const QString these = butEnter.size() == 1 ? QCoreApplication::translate("vantrel", "этой строки")
                                             : QCoreApplication::translate("vantrel", "этих строк");
  // An Enter that came means the window's slot lacks the Enter mark; no Enter means the slot has
  // it.
  if (capture.EndedByEnter()) {
    return QCoreApplication::translate(
               "vantrel",
               "Совпадает со %1, кроме Enter в конце: устройство его набрало, "
               "а в окне для %2 «+ Enter в конце» не отмечено.")
        .arg(SlotNumbers(butEnter), these);
  }
  return QCoreApplication::translate(
             "vantrel",
             "Совпадает со %1, кроме Enter в конце: устройство его не набрало, "
             "а в окне для %2 отмечено «+ Enter в конце».")
      .arg(SlotNumbers(butEnter), these);
}

QString LayoutText(const KeyCapture& capture, const ActiveLayout& active) {
  // Without scan codes, typed and intended characters cannot be compared, so this explanation
  // replaces every layout verdict.
  if (capture.WithoutScanCodes()) {
    return QCoreApplication::translate(
        "vantrel",
        "Система не сообщила коды клавиш (так бывает, например, в удалённом рабочем столе), "
        "поэтому раскладку проверить нельзя: символы взяты такими, какими их выдала раскладка.");
  }
  switch (capture.Layout()) {
    case LayoutEffect::None:
      return QCoreApplication::translate("vantrel", "Раскладка клавиатуры набранное не изменила.");
    case LayoutEffect::LetterCase:
      return QCoreApplication::translate(
          "vantrel",
          "Буквы пришли в другом регистре: похоже, включён Caps Lock. Выключите его, прежде чем "
          "нажимать кнопку устройства.");
    // Only a real change of characters goes on to name the layouts below.
    case LayoutEffect::Changed:
      break;
  }
  const HostLayout chosen = capture.ChosenLayout();
  const bool us = chosen == HostLayout::Us;
  const QString chosenCaption = HostLayoutCaption(chosen);
  // The system's name, unless it names the chosen layout: the characters came out changed, so
  // the system is wrong then.
  QString now = us ? QCoreApplication::translate("vantrel", "не английская (US) раскладка")
                   : QCoreApplication::translate("vantrel", "не раскладка «%1»").arg(chosenCaption);
  // An unrecognized system name (offered empty) also differs from chosen, so it is shown: chosen
  // Us with active "Russian" gives "сейчас включена раскладка «Russian»".
  if (!active.name.isEmpty() && active.offered != chosen) {
    now = QCoreApplication::translate("vantrel", "раскладка «%1»").arg(active.name);
  }
  const QString wanted =
      us ? QCoreApplication::translate("vantrel", "английскую (US) раскладку")
         : QCoreApplication::translate("vantrel", "раскладку «%1»").arg(chosenCaption);
  return QCoreApplication::translate(
             "vantrel",
             "Раскладка клавиатуры меняет то, что набирает устройство: сейчас включена %1. "
             "Переключитесь на %2, прежде чем нажимать кнопку устройства.")
      .arg(now, wanted);
}

}  // namespace

QString CheckPromptText() {
  return QCoreApplication::translate(
      "vantrel",
      "Нажмите кнопку устройства один, два или три раза, как для строки 1, 2 или 3. Устройство "
      "наберёт строку в поле ниже, а программа сравнит её со строками окна.");
}

QString CheckWaitingText() {
  return QCoreApplication::translate("vantrel", "Ожидание: нажмите кнопку устройства.");
}

QString CheckTypingText() {
  return QCoreApplication::translate("vantrel", "Устройство набирает…");
}

QString CheckResultText(const KeyCapture& capture, const SlotStrings& strings,
                        const ActiveLayout& active) {
  // Each part starts a line of its own in the result label.
  return QStringList{CountText(capture), MatchText(capture, strings), LayoutText(capture, active)}
      .join(QLatin1Char('\n'));
}

}  // namespace vantrel
