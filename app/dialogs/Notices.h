#pragma once

class QWidget;

namespace vantrel {

// The window's message boxes. Each returns when the person has closed it.
void ShowEncodingNotice(QWidget* parent);      // a slot's string holds a character not typed
void ShowAccessDeniedNotice(QWidget* parent);  // this user may not open the device

}  // namespace vantrel
