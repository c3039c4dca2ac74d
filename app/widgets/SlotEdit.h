#pragma once

#include <QLineEdit>

class QMimeData;

namespace vantrel {

// A slot's edit field. It takes at most its maximum length, as any line edit does, and tells when
// a paste, a drop or a middle-click insertion was cut to fit, so that the person learns that the
// field does not hold all they pasted.
class SlotEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit SlotEdit(QWidget* parent);

 Q_SIGNALS:
  // `offered` characters were to be inserted; `kept` of them fitted.
  void InsertionCut(int kept, int offered);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // How many characters of `offered` would fit in place of the selection; -1 when all do.
  int KeptOf(int offered) const;
  int ClipboardLength(bool selection) const;
};

}  // namespace vantrel
