#pragma once

#include <QLabel>

namespace vantrel {

// A label that keeps its top-left corner and takes the size its text needs in the font it is
// drawn with, as labels sized to their text at design time do. Font settings differ between
// desktops (hinting, scaling), and a fixed width cut the end off a caption under some of them.
class AutoSizeLabel : public QLabel {
  Q_OBJECT

 public:
  AutoSizeLabel(const QString& text, QWidget* parent);

 protected:
  void changeEvent(QEvent* event) override;
};

}  // namespace vantrel
