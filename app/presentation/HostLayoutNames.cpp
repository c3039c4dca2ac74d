#include "presentation/HostLayoutNames.h"

namespace vantrel {

QString HostLayoutCaption(HostLayout layout) {
  switch (layout) {
    case HostLayout::Us:
      break;
    case HostLayout::Russian:
      return QStringLiteral("Русская (ЙЦУКЕН)");
    case HostLayout::German:
      return QStringLiteral("Deutsch (QWERTZ)");
    case HostLayout::French:
      return QStringLiteral("Français (AZERTY)");
    case HostLayout::British:
      return QStringLiteral("English (UK)");
  }
  return QStringLiteral("US (по умолчанию)");
}

bool IsLocaleOf(const QLocale& locale, HostLayout layout) {
  const auto is = [&locale](QLocale::Language language, QLocale::Territory territory) {
    return locale.language() == language && locale.territory() == territory;
  };
  switch (layout) {
    case HostLayout::Us:
      break;
    case HostLayout::Russian:
      return is(QLocale::Russian, QLocale::Russia);
    case HostLayout::German:
      return is(QLocale::German, QLocale::Germany);
    case HostLayout::French:
      return is(QLocale::French, QLocale::France);
    case HostLayout::British:
      return is(QLocale::English, QLocale::UnitedKingdom);
  }
  return is(QLocale::English, QLocale::UnitedStates);
}

}  // namespace vantrel
