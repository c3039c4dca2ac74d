#include "widgets/StatusPanel.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace vantrel {

namespace {

constexpr int kNoteGap = 12;

}  // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent), noteLabel_(new QLabel(this)) {
  noteLabel_->setObjectName(QStringLiteral("StatusNote"));
  QPalette quieter = noteLabel_->palette();
  quieter.setColor(QPalette::WindowText, quieter.color(QPalette::PlaceholderText).lighter(130));
  noteLabel_->setPalette(quieter);
  noteLabel_->hide();
}

void StatusPanel::Show(const QString& text, const QString& note) {
  setText(text);
  note_ = note;
  setToolTip(note);
  PlaceNote();
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  PlaceNote();
}

void StatusPanel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    PlaceNote();
  }
}

void StatusPanel::PlaceNote() {
  if (note_.isEmpty()) {
    noteLabel_->hide();
    return;
  }
  const QFontMetrics metrics(font());
  const int left = contentsRect().left() + margin() + metrics.horizontalAdvance(text()) + kNoteGap;
  const int room = contentsRect().right() + 1 - left;
  noteLabel_->setGeometry(left, contentsRect().top(), std::max(room, 0), contentsRect().height());
  noteLabel_->setText(metrics.elidedText(note_, Qt::ElideRight, std::max(room, 0)));
  noteLabel_->setVisible(room > 0);
}

}  // namespace vantrel
