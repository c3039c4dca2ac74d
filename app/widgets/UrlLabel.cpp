/*
 * A clickable label: the constructor underlines it and colours it with the palette's Highlight. A
 * left-button release inside it opens the URL; only when opening succeeds is it marked visited,
 * recoloured and Opened emitted.
 */
#include "widgets/UrlLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QPalette>

namespace vantrel {

UrlLabel::UrlLabel(const QString& caption, QUrl url, QWidget* parent)
    : QLabel(caption, parent), url_(std::move(url)) {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
  setCursor(Qt::PointingHandCursor);
  SetColor(palette().color(QPalette::Highlight));
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Releasing outside the label cancels the click, and a failed openUrl leaves the link unvisited.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
      QDesktopServices::openUrl(url_)) {
    visited_ = true;
    SetColor(palette().color(QPalette::LinkVisited));
    Q_EMIT Opened();
  }
  QLabel::mouseReleaseEvent(event);
}

void UrlLabel::SetColor(const QColor& color) {
  // Only WindowText changes; the label's other palette roles are kept.
  QPalette linkPalette = palette();
  linkPalette.setColor(QPalette::WindowText, color);
  setPalette(linkPalette);
}

}  // namespace vantrel
