#include "dialogs/DeviceCheckText.h"

#include <QStringList>

#include "presentation/HostLayoutNames.h"

namespace vantrel {

namespace {

QString CountText(const KeyCapture& capture) {
  QString text = capture.Characters() == 0
                     ? QStringLiteral("Пришёл только Enter, без символов.")
                     : QStringLiteral("Получено символов: %1, %2.")
                           .arg(capture.Characters())
                           .arg(capture.EndedByEnter() ? QStringLiteral("в конце Enter")
                                                       : QStringLiteral("без Enter в конце"));
  if (capture.Unknown() > 0) {
    text += QStringLiteral(" Не распознано: %1 — таких клавиш устройство не нажимает.")
                .arg(capture.Unknown());
  }
  return text;
}

QString MatchText(const std::vector<std::uint8_t>& matching) {
  if (matching.empty()) {
    return QStringLiteral("Не совпадает ни с одной строкой в окне.");
  }
  if (matching.size() == 1) {
    return QStringLiteral("Совпадает со строкой %1.").arg(matching.front());
  }
  QStringList numbers;
  for (const std::uint8_t slot : matching) {
    numbers.append(QString::number(slot));
  }
  const QString last = numbers.takeLast();
  return QStringLiteral("Совпадает со строками %1 и %2.")
      .arg(numbers.join(QStringLiteral(", ")), last);
}

QString LayoutText(const KeyCapture& capture, const QString& layoutName) {
  if (capture.WithoutScanCodes()) {
    return QStringLiteral(
        "Система не сообщила коды клавиш (так бывает, например, в удалённом рабочем столе), "
        "поэтому раскладку проверить нельзя: символы взяты такими, какими их выдала раскладка.");
  }
  switch (capture.Layout()) {
    case LayoutEffect::None:
      return QStringLiteral("Раскладка клавиатуры набранное не изменила.");
    case LayoutEffect::LetterCase:
      return QStringLiteral(
          "Буквы пришли в другом регистре: похоже, включён Caps Lock. Выключите его, прежде чем "
          "нажимать кнопку устройства.");
    case LayoutEffect::Changed:
      break;
  }
  const HostLayout chosen = capture.ChosenLayout();
  const bool us = chosen == HostLayout::Us;
  const QString chosenCaption = HostLayoutCaption(chosen);
  QString active = QStringLiteral("раскладка «%1»").arg(layoutName);
  if (layoutName.isEmpty()) {
    active = us ? QStringLiteral("не английская (US) раскладка")
                : QStringLiteral("не раскладка «%1»").arg(chosenCaption);
  }
  const QString wanted = us ? QStringLiteral("английскую (US) раскладку")
                            : QStringLiteral("раскладку «%1»").arg(chosenCaption);
  return QStringLiteral(
             "Раскладка клавиатуры меняет то, что набирает устройство: сейчас включена %1. "
             "Переключитесь на %2, прежде чем нажимать кнопку устройства.")
      .arg(active, wanted);
}

}  // namespace

QString CheckPromptText() {
  return QStringLiteral(
      "Нажмите кнопку устройства один, два или три раза, как для строки 1, 2 или 3. Устройство "
      "наберёт строку в поле ниже, а программа сравнит её со строками окна.");
}

QString CheckWaitingText() {
  return QStringLiteral("Ожидание: нажмите кнопку устройства.");
}

QString CheckTypingText() {
  return QStringLiteral("Устройство набирает…");
}

QString LayoutName(const QLocale& locale, HostLayout chosen) {
  if (locale.language() == QLocale::C || IsLocaleOf(locale, chosen)) {
    return {};
  }
  return QStringLiteral("%1 (%2)").arg(locale.nativeLanguageName(), locale.nativeTerritoryName());
}

QString CheckResultText(const KeyCapture& capture, const std::vector<std::uint8_t>& matching,
                        const QString& layoutName) {
  return QStringList{CountText(capture), MatchText(matching), LayoutText(capture, layoutName)}.join(
      QLatin1Char('\n'));
}

}  // namespace vantrel
