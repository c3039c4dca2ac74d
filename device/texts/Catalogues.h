#pragma once

#include <QObject>
#include <initializer_list>

namespace vantrel {

// Loads the English (or any) catalogues built into the program, by name (":/i18n/NAME.qm"), and
// installs them for as long as `owner` lives: all of them, or none when one is missing.
bool InstallCatalogues(std::initializer_list<const char*> names, QObject* owner);

}  // namespace vantrel
