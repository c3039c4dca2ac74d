/*
 * Loads each named catalogue from the :/i18n resources as a translator owned by `owner`.
 * Translators are installed only once every one has loaded; any failed load deletes all created so
 * far and installs none.
 */
#include "texts/Catalogues.h"

#include <QCoreApplication>
#include <QTranslator>
#include <vector>

namespace vantrel {

bool InstallCatalogues(std::initializer_list<const char*> names, QObject* owner) {
  std::vector<QTranslator*> loaded;
  for (const char* name : names) {
    auto* translator = new QTranslator(owner);
    loaded.push_back(translator);
    if (!translator->load(QStringLiteral(":/i18n/%1.qm").arg(QLatin1String(name)))) {
      qDeleteAll(loaded);
      return false;
    }
  }
  for (QTranslator* translator : loaded) {
    QCoreApplication::installTranslator(translator);
  }
  return true;
}

}  // namespace vantrel
