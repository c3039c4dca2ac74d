#pragma once

#include <QLabel>

namespace vantrel {

// Status panel 0: the state or result text. Its note (why a write failed, what is wrong with a
// slot's string, what became of the last write) is shown whole on a line of its own under the slot
// rows, in a quieter colour; the panel's tooltip holds the note too, with its detail.
class StatusPanel : public QLabel {
  Q_OBJECT

 public:
  // `noteLine` shows the note; the window places it.
  StatusPanel(QLabel* noteLine, QWidget* parent);

  // The panel's text with its note and the note's detail; an empty note shows none.
  void Show(const QString& text, const QString& note, const QString& detail = {});
  QString Note() const { return note_; }
  // The note as it is drawn.
  const QLabel* NoteLabel() const { return noteLine_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void PlaceNote();

  QLabel* noteLine_;
  QString note_;
};

}  // namespace vantrel
