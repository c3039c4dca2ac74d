/*
 * Each insertion path (the paste shortcut, a middle click, a drop, the context menu's paste)
 * measures what is offered before the base QLineEdit handles it, and uses KeptOf to work out how
 * much fits. InsertionCut is emitted after the base handler has inserted, and only when something
 * was cut. The measuring must come before the base call, because afterwards the text already holds
 * the insertion.
 */
#include "widgets/SlotEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

namespace vantrel {

SlotEdit::SlotEdit(QWidget* parent) : QLineEdit(parent) {}

int SlotEdit::KeptOf(int offered) const {
  // The selection will be replaced, so only the text outside it takes room: with maxLength 32 and
  // 30 characters of which 5 are selected, room is 7; offering 10 keeps 7, offering 7 gives -1.
  const int room = maxLength() - static_cast<int>(text().size() - selectedText().size());
  // A negative room is clamped to 0 kept characters.
  return offered > room ? std::max(room, 0) : -1;
}

int SlotEdit::ClipboardLength(bool selection) const {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return static_cast<int>(
      clipboard->text(selection ? QClipboard::Selection : QClipboard::Clipboard).size());
}

void SlotEdit::keyPressEvent(QKeyEvent* event) {
  // A read-only field pastes nothing, so nothing counts as offered.
  const int offered =
      event->matches(QKeySequence::Paste) && !isReadOnly() ? ClipboardLength(false) : 0;
  const int kept = KeptOf(offered);
  QLineEdit::keyPressEvent(event);
  if (kept >= 0) {
    Q_EMIT InsertionCut(kept, offered);
  }
}

void SlotEdit::mouseReleaseEvent(QMouseEvent* event) {
  // A middle-button release inserts the selection clipboard only where the platform has one.
  const bool selectionPaste = event->button() == Qt::MiddleButton && !isReadOnly() &&
                              QGuiApplication::clipboard()->supportsSelection();
  const int offered = selectionPaste ? ClipboardLength(true) : 0;
  const int kept = KeptOf(offered);
  QLineEdit::mouseReleaseEvent(event);
  if (kept >= 0) {
    Q_EMIT InsertionCut(kept, offered);
  }
}

void SlotEdit::dropEvent(QDropEvent* event) {
  const int offered =
      event->mimeData()->hasText() ? static_cast<int>(event->mimeData()->text().size()) : 0;
  const int kept = KeptOf(offered);
  QLineEdit::dropEvent(event);
  // A drop the base handler refuses inserts nothing, so a cut is reported only for an accepted
  // drop.
  if (kept >= 0 && event->isAccepted()) {
    Q_EMIT InsertionCut(kept, offered);
  }
}

void SlotEdit::contextMenuEvent(QContextMenuEvent* event) {
  // The menu is owned here and deleted once exec returns.
  const std::unique_ptr<QMenu> menu(createStandardContextMenu());
  const int offered = ClipboardLength(false);
  const int kept = KeptOf(offered);
  // The standard paste action is found by its object name; without it nothing is reported.
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
      paste && kept >= 0) {
    // Runs after the menu's own connection, which has pasted by then.
    connect(paste, &QAction::triggered, this,
            [this, kept, offered] { Q_EMIT InsertionCut(kept, offered); });
  }
  menu->exec(event->globalPos());
}

}  // namespace vantrel
