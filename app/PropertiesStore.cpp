/*
 * Stores check box states in the settings under "<objectName>/Checked", each as the string "True"
 * or "False" with its quote marks kept as part of the value. Restore applies only values in
 * exactly that form; Save replaces everything the settings held.
 */
#include "PropertiesStore.h"

#include <QCheckBox>
#include <QSettings>
#include <optional>

namespace vantrel {

namespace {

QString KeyOf(const QCheckBox* box) {
  return box->objectName() + QStringLiteral("/Checked");
}

std::optional<bool> ParseChecked(const QVariant& stored) {
  // A missing key or any other stored type leaves the box as it is.
  if (stored.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  const QString text = stored.toString();
  if (text == QStringLiteral("\"True\"")) {
    return true;
  }
  if (text == QStringLiteral("\"False\"")) {
    return false;
  }
  return std::nullopt;
}

}  // namespace

void PropertiesStore::Restore(const QList<QCheckBox*>& boxes) {
  for (QCheckBox* box : boxes) {
    if (const std::optional<bool> checked = ParseChecked(settings_.value(KeyOf(box)))) {
      box->setChecked(*checked);
    }
  }
}

void PropertiesStore::Save(const QList<QCheckBox*>& boxes) {
  // Clearing first drops keys of boxes no longer passed in.
  settings_.clear();
  for (const QCheckBox* box : boxes) {
    settings_.setValue(KeyOf(box),
                       box->isChecked() ? QStringLiteral("\"True\"") : QStringLiteral("\"False\""));
  }
  settings_.sync();
}

}  // namespace vantrel
