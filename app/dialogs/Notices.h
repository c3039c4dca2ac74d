#pragma once

class QString;
class QWidget;

namespace vantrel {

// The window's message boxes. Each returns when the person has closed it.
void ShowEncodingNotice(QWidget* parent);      // a slot's string holds a character not typed
void ShowAccessDeniedNotice(QWidget* parent);  // this user may not open the device
// The settings kept at `place` cannot be written: the choices made will not outlive the run.
void ShowSettingsNotice(QWidget* parent, const QString& place);

}  // namespace vantrel
