/*
 * Keeps a note for each slot field about the first character the key code table cannot type. A
 * field's textChanged rechecks only that field, while CheckAll rechecks all three after the table
 * or the show setting changes. Each field's starting accessible description is saved so a note can
 * be appended and later removed. Paste cuts are passed on as ready-made notes.
 */
#include "window/SlotStringWatch.h"

#include <QStyle>

#include "slot/UnwritableCharacter.h"
#include "widgets/Appearance.h"
#include "widgets/SlotEdit.h"
#include "window/SlotNoteText.h"

namespace vantrel {

SlotStringWatch::SlotStringWatch(const KeyCodeTable& table, const std::array<SlotEdit*, 3>& edits,
                                 QObject* parent)
    : QObject(parent), table_(table), edits_(edits) {
  for (int slot = 1; slot <= 3; ++slot) {
    SlotEdit* edit = edits_.at(slot - 1);
    // This is read once here, so the field's own description must already be set.
    descriptions_.at(slot - 1) = edit->accessibleDescription();
    connect(edit, &SlotEdit::textChanged, this, [this, slot] { Check(slot); });
    connect(edit, &SlotEdit::InsertionCut, this, [this, slot](int kept, int offered) {
      Q_EMIT InsertionCut(InsertionCutNote(slot, kept, offered));
    });
  }
}

QString SlotStringWatch::Note() const {
  for (const QString& note : notes_) {
    if (!note.isEmpty()) {
      return note;
    }
  }
  return {};
}

void SlotStringWatch::SetCharactersShown(bool shown) {
  charactersShown_ = shown;
  CheckAll();
}

void SlotStringWatch::CheckAll() {
  for (int slot = 1; slot <= 3; ++slot) {
    Check(slot);
  }
}

void SlotStringWatch::Check(int slot) {
  SlotEdit* edit = edits_.at(slot - 1);
  QString& note = notes_.at(slot - 1);
  const std::optional<UnwritableCharacter> found = FindUnwritable(table_, edit->text());
  const QString now =
      found ? UnwritableNote(slot, *found, charactersShown_, table_.Layout()) : QString();
  // With an unchanged note the frame, tooltip and description stay as they are, and NoteChanged is
  // not emitted.
  if (now == note) {
    return;
  }
  note = now;
  edit->setProperty(kUnwritableProperty, found.has_value());
  edit->setToolTip(note);
  const QString& description = descriptions_.at(slot - 1);
  edit->setAccessibleDescription(found ? description + QStringLiteral(". ") + note : description);
  edit->update();
  Q_EMIT NoteChanged();
}

}  // namespace vantrel
