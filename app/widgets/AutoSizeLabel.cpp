/*
 * Resizes the label to its text at construction and on each font or style change, keeping its
 * top-left position.
 */
#include "widgets/AutoSizeLabel.h"

#include <QEvent>

namespace vantrel {

AutoSizeLabel::AutoSizeLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  adjustSize();
}

void AutoSizeLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    adjustSize();
  }
}

}  // namespace vantrel
