/*
 * Chooses the window's language from the system's list or a --language code, and installs the
 * English catalogues when English is chosen.
 */
#include "startup/InterfaceLanguage.h"

#include "texts/Catalogues.h"

namespace vantrel {

InterfaceLanguage LanguageFor(const QStringList& uiLanguages) {
  const QString first = uiLanguages.value(0);
  // Only the first entry decides: an empty list, C, POSIX, "ru", "ru-RU" or "ru_RU" gives Russian;
  // "en-US" first gives English even with Russian second.
  if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX") ||
      first == QLatin1String("ru") || first.startsWith(QLatin1String("ru-")) ||
      first.startsWith(QLatin1String("ru_"))) {
    return InterfaceLanguage::Russian;
  }
  return InterfaceLanguage::English;
}

std::optional<InterfaceLanguage> LanguageFromCode(const QString& code) {
  if (code == QLatin1String("ru")) {
    return InterfaceLanguage::Russian;
  }
  if (code == QLatin1String("en")) {
    return InterfaceLanguage::English;
  }
  return std::nullopt;
}

bool UseLanguage(InterfaceLanguage language, QObject* owner) {
  // Russian installs nothing and returns true; for English the result is InstallCatalogues' own.
  return language == InterfaceLanguage::Russian ||
         InstallCatalogues({"vantrel_device_en", "vantrel_en"}, owner);
}

}  // namespace vantrel
