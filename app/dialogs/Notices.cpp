#include "dialogs/Notices.h"

#include <QMessageBox>

#include "texts/NoticeTexts.h"

namespace vantrel {

void ShowEncodingNotice(QWidget* parent) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vantrel"), EncodingNoticeText(),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("EncodingNotice"));
  box.exec();
}

void ShowAccessDeniedNotice(QWidget* parent) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantrel"), AccessDeniedText(),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("AccessDeniedNotice"));
  box.setInformativeText(AccessFixText());
  box.exec();
}

}  // namespace vantrel
