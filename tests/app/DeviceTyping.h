#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <string_view>

#include "DeviceKeyStrokes.h"

namespace vantrel::testing {

// Sends `target` the key events of the device typing `sent` (and Enter), as the platform reports
// them: with the native scan codes of this platform, or, when not `scanCodes`, with none, as on
// a remote desktop. `texts` is what the computer's layout makes of each character.
inline void SendDeviceTyping(QWidget* target, const KeyCodeTable& table, std::u16string_view sent,
                             std::u16string_view texts, bool enter, bool scanCodes = true) {
  for (const KeyStroke& stroke : DeviceKeyStrokes(table, kPlatformScanCodes, sent, texts, enter)) {
    const int key = stroke.text == QStringLiteral("\r") ? Qt::Key_Return
                    : stroke.text.isEmpty()             ? Qt::Key_Shift
                                                        : Qt::Key_unknown;
    const Qt::KeyboardModifiers modifiers = stroke.shift ? Qt::ShiftModifier : Qt::NoModifier;
    const quint32 scanCode = scanCodes ? stroke.scanCode : 0;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, modifiers, scanCode, 0, 0, stroke.text);
      QApplication::sendEvent(target, &event);
    }
  }
}

}  // namespace vantrel::testing
