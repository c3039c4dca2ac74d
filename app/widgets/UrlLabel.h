#pragma once

#include <QLabel>
#include <QUrl>

namespace vantrel {

// A link: underlined, with a hand cursor, opened by the desktop's handler on click and drawn in
// purple once it has been opened.
class UrlLabel : public QLabel {
  Q_OBJECT

 public:
  UrlLabel(const QString& caption, QUrl url, QWidget* parent = nullptr);

  const QUrl& Url() const { return url_; }
  bool Visited() const { return visited_; }

 Q_SIGNALS:
  void Opened();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetColor(const QColor& color);

  QUrl url_;
  bool visited_ = false;
};

}  // namespace vantrel
