#pragma once

class QApplication;

namespace vantrel {

// The window's look: Tahoma 8 pt (Wine's copy when the system has none), Fusion with a dark
// palette close to Windows 10's dark theme, and * as the masking character.
void ApplyAppearance(QApplication& application);

// A line edit with this property set to true is drawn with a red frame.
inline constexpr char kUnwritableProperty[] = "vantrelUnwritable";

}  // namespace vantrel
