#include "startup/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vantrel {

InterfaceLanguage LanguageFor(const QStringList& uiLanguages) {
  const QString first = uiLanguages.value(0);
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
  if (language == InterfaceLanguage::Russian) {
    return true;
  }
  for (const char* catalogue : {":/i18n/vantrel_device_en.qm", ":/i18n/vantrel_en.qm"}) {
    auto* translator = new QTranslator(owner);
    if (!translator->load(QString::fromLatin1(catalogue))) {
      delete translator;
      return false;
    }
    QCoreApplication::installTranslator(translator);
  }
  return true;
}

}  // namespace vantrel
