#include "presentation/HostLayoutNames.h"

namespace vantrel {

namespace {

struct LayoutNames {
  const char16_t* caption;
  const char* code;  // short, for status panel 1
};

LayoutNames NamesOf(HostLayout layout) {
  // One style: the language in Russian, and the country where one language has two layouts. A
  // no-break space keeps a name on one line.
  switch (layout) {
    case HostLayout::Us:
      break;
    case HostLayout::Russian:
      return {u"Русская", "RU"};
    case HostLayout::German:
      return {u"Немецкая", "DE"};
    case HostLayout::French:
      return {u"Французская", "FR"};
    case HostLayout::British:
      return {u"Английская\u00A0(UK)", "UK"};
  }
  return {u"Английская\u00A0(US)", "US"};
}

}  // namespace

QString HostLayoutCaption(HostLayout layout) {
  return QString::fromUtf16(NamesOf(layout).caption);
}

QString LayoutCharactersNotice(HostLayout layout) {
  if (layout == HostLayout::Us) {
    return QStringLiteral("Только символы ASCII");
  }
  return QStringLiteral("Только раскладка %1").arg(QLatin1String(NamesOf(layout).code));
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
