#pragma once

#include <QLabel>

namespace vantrel {

// Status panel 0: the state or result text, and after it, in the room the text leaves, a note in
// a quieter colour: why a write failed, or what is wrong with a slot's string. A note too long
// for the room is cut with an ellipsis; the panel's tooltip holds it whole.
class StatusPanel : public QLabel {
  Q_OBJECT

 public:
  explicit StatusPanel(QWidget* parent);

  // The panel's text with its note; an empty note shows none.
  void Show(const QString& text, const QString& note);
  QString Note() const { return note_; }
  // The note as it is drawn, possibly cut.
  const QLabel* NoteLabel() const { return noteLabel_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PlaceNote();

  QLabel* noteLabel_;
  QString note_;
};

}  // namespace vantrel
