#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "keyboard/KeyCodeTable.h"

namespace vantrel {

class SlotEdit;

// Checks the three slot fields as they are typed or pasted into. A field that holds a character
// the device cannot type gets a red frame and says so to screen readers and in its tooltip, and
// the window shows a note naming the string and the position; the mark goes with the character.
class SlotStringWatch : public QObject {
  Q_OBJECT

 public:
  SlotStringWatch(const KeyCodeTable& table, const std::array<SlotEdit*, 3>& edits,
                  QObject* parent);

  // The note about the first field with a character the device cannot type; empty when none.
  QString Note() const;
  // Whether the notes may name the character itself: only while the strings are shown.
  void SetCharactersShown(bool shown);
  // Checks the three fields anew, after the table was built for another layout.
  void CheckAll();

 Q_SIGNALS:
  void NoteChanged();
  // A paste into a field was cut to fit; `note` says by how much.
  void InsertionCut(const QString& note);

 private:
  void Check(int slot);

  const KeyCodeTable& table_;
  std::array<SlotEdit*, 3> edits_;
  std::array<QString, 3> descriptions_;  // each field's own accessible description
  std::array<QString, 3> notes_;
  bool charactersShown_ = false;
};

}  // namespace vantrel
