#pragma once

#include <QObject>
#include <QStringList>
#include <optional>

namespace vantrel {

enum class InterfaceLanguage { Russian, English };

// The window's language from the person's interface languages, most wanted first, as
// QLocale::uiLanguages() gives them (on Linux from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; on
// Windows the display language): Russian when Russian comes first, and when none is set (the C
// locale), so that a bare system shows the window as designed; English for any other language.
InterfaceLanguage LanguageFor(const QStringList& uiLanguages);

// "ru" or "en", as --language takes them; nothing for anything else.
std::optional<InterfaceLanguage> LanguageFromCode(const QString& code);

// Installs the English catalogues, the device library's and the window's, for as long as
// `owner` lives; Russian needs none, the texts are written in it. False when a catalogue is
// missing.
bool UseLanguage(InterfaceLanguage language, QObject* owner);

}  // namespace vantrel
