#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace vantrel::testing {

// The room a caption has inside its control, as the style lays it out.
inline QSize ContentsRoom(QWidget* widget) {
  QStyle* style = widget->style();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool isCheckBox = widget->inherits("QCheckBox");
    return style
        ->subElementRect(isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                         &option, widget)
        .size();
  }
  return widget->contentsRect().size();
}

// The width a combo box's current item has, as the style lays out its field.
inline int ItemRoom(QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.frame = true;
  return box->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
      .width();
}

// The caption of a button or a label.
inline QString CaptionOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    return button->text();
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    return label->text();
  }
  return {};
}

}  // namespace vantrel::testing
