/*
 * Shows the window's three modal message boxes, each titled "Vantrel" and parented to the given
 * widget; exec keeps the caller waiting until the box is closed. Object names let each box be
 * found among the parent's children while open.
 */
#include "dialogs/Notices.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

#include "texts/NoticeTexts.h"

namespace vantrel {

void ShowEncodingNotice(QWidget* parent) {
  // No icon here, unlike the warnings below.
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vantrel"), EncodingNoticeText(),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("EncodingNotice"));
  box.exec();
}

void ShowAccessDeniedNotice(QWidget* parent) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantrel"), AccessDeniedText(),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("AccessDeniedNotice"));
  // The informative text under the main one carries what the user can do about the denial.
  box.setInformativeText(AccessFixText());
  box.exec();
}

void ShowSettingsNotice(QWidget* parent, const QString& place) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Vantrel"),
                  QCoreApplication::translate("vantrel", "Настройки не удастся сохранить."),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("SettingsNotice"));
  box.setInformativeText(
      QCoreApplication::translate("vantrel",
                                  "Нет доступа на запись к %1. Отметки в окне и выбранная "
                                  "раскладка действуют до закрытия программы, но в следующий раз "
                                  "не восстановятся.")
          .arg(QDir::toNativeSeparators(place)));
  box.exec();
}

}  // namespace vantrel
