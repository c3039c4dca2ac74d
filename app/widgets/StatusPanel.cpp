#include "widgets/StatusPanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStringList>

namespace vantrel {

namespace {

// `note` as it fits `width`: whole, or, should a font far larger than the window's be forced on
// it, its first words and an ellipsis. Never cut inside a word, so that no word reads as another.
QString FittedByWords(const QString& note, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(note) <= width) {
    return note;
  }
  QStringList words = note.split(QLatin1Char(' '));
  while (!words.isEmpty()) {
    words.removeLast();
    const QString shortened = words.join(QLatin1Char(' ')) + QStringLiteral(" …");
    if (metrics.horizontalAdvance(shortened) <= width) {
      return shortened;
    }
  }
  return {};
}

}  // namespace

StatusPanel::StatusPanel(QLabel* noteLine, QWidget* parent) : QLabel(parent), noteLine_(noteLine) {
  QPalette quieter = noteLine_->palette();
  quieter.setColor(QPalette::WindowText, quieter.color(QPalette::PlaceholderText).lighter(130));
  noteLine_->setPalette(quieter);
  noteLine_->hide();
}

void StatusPanel::Show(const QString& text, const QString& note, const QString& detail) {
  setText(text);
  note_ = note;
  setToolTip(detail.isEmpty() ? note : QStringLiteral("%1 (%2)").arg(note, detail));
  PlaceNote();
}

void StatusPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    PlaceNote();
  }
}

void StatusPanel::PlaceNote() {
  noteLine_->setText(
      FittedByWords(note_, noteLine_->fontMetrics(), noteLine_->contentsRect().width()));
  noteLine_->setToolTip(toolTip());
  noteLine_->setVisible(!note_.isEmpty());
}

}  // namespace vantrel
