#include "presentation/HostLayoutNames.h"

#include <QCoreApplication>

namespace vantrel {

namespace {

struct LayoutNames {
  const char* caption;
  const char* code;  // short, for status panel 1
};

LayoutNames NamesOf(HostLayout layout) {
  // One style: the language in Russian, and the country where one language has two layouts. The
  // space before the country is a no-break one (U+00A0), so that a name stays on one line.
  switch (layout) {
    case HostLayout::Us:
      break;
    case HostLayout::Russian:
      return {QT_TRANSLATE_NOOP("vantrel", "Русская"), "RU"};
    case HostLayout::German:
      return {QT_TRANSLATE_NOOP("vantrel", "Немецкая"), "DE"};
    case HostLayout::French:
      return {QT_TRANSLATE_NOOP("vantrel", "Французская"), "FR"};
    case HostLayout::British:
      return {QT_TRANSLATE_NOOP("vantrel", "Английская (UK)"), "UK"};
  }
  return {QT_TRANSLATE_NOOP("vantrel", "Английская (US)"), "US"};
}

}  // namespace

QString HostLayoutCaption(HostLayout layout) {
  return QCoreApplication::translate("vantrel", NamesOf(layout).caption);
}

QString LayoutCharactersNotice(HostLayout layout) {
  if (layout == HostLayout::Us) {
    return QCoreApplication::translate("vantrel", "Только символы ASCII");
  }
  return QCoreApplication::translate("vantrel", "Только раскладка %1")
      .arg(QLatin1String(NamesOf(layout).code));
}

}  // namespace vantrel
