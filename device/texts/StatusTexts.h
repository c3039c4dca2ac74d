#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdint>

namespace vantrel {

// The texts of the connection state and of a write's result, in Russian as the window shows them.
// They go through Qt's translation machinery under the context "vantrel": a front end that loads a
// catalogue gets them in its language, the window loads none.
inline constexpr char kTextContext[] = "vantrel";
inline constexpr char kTextNotFound[] = QT_TRANSLATE_NOOP("vantrel", "Vantrel не найдено.");
inline constexpr char kTextConnected[] = QT_TRANSLATE_NOOP("vantrel", "Vantrel подключено.");
inline constexpr char kTextArrived[] = QT_TRANSLATE_NOOP("vantrel", "Устройство подключено.");
inline constexpr char kTextRemoved[] = QT_TRANSLATE_NOOP("vantrel", "Устройство извлечено.");

// `source` (one of the texts above) in the language of the loaded catalogue.
QString StatusText(const char* source);
// "Строка N успешно записана" and "Ошибка записи строки N".
QString WrittenText(std::uint8_t slot);
QString WriteFailedText(std::uint8_t slot);

}  // namespace vantrel
