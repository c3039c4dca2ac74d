/*
 * Stores check box states and the host layout in the QSettings it is given, and reads them back.
 * Each box's value sits under its objectName group as the quoted text "True" or "False", and the
 * layout has a key of its own only when it is not US. Save clears everything first, so Restore and
 * RestoreLayout see only what the last Save wrote; a value of another type or text is ignored.
 */
#include "settings/PropertiesStore.h"

#include <QCheckBox>
#include <QSettings>
#include <optional>

namespace vantrel {

namespace {

// Named as a box's value is: the component, then its property.
const QString kLayoutKey = QStringLiteral("ComboBoxHostLayout/Layout");

// The key joins the objectName and "Checked", so two boxes with the same objectName share one
// value.
QString KeyOf(const QCheckBox* box) {
  return box->objectName() + QStringLiteral("/Checked");
}

// Only a string that is exactly the quoted word counts: the quotes are part of the stored text, so
// an unquoted True gives nothing.
std::optional<bool> ParseChecked(const QVariant& stored) {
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

HostLayout PropertiesStore::RestoreLayout() const {
  const QVariant stored = settings_.value(kLayoutKey);
  if (stored.typeId() != QMetaType::QString) {
    return HostLayout::Us;
  }
  // An unknown id makes HostLayoutFromId give nothing, which falls back to US just as a missing
  // key does.
  return HostLayoutFromId(stored.toString().toStdString()).value_or(HostLayout::Us);
}

void PropertiesStore::Save(const QList<QCheckBox*>& boxes, HostLayout layout) {
  // Clearing first drops the keys of boxes no longer passed, and the layout key when the layout is
  // now US.
  settings_.clear();
  for (const QCheckBox* box : boxes) {
    settings_.setValue(KeyOf(box),
                       box->isChecked() ? QStringLiteral("\"True\"") : QStringLiteral("\"False\""));
  }
  // The default is not stored, so that the settings of a US computer stay the four boxes alone.
  if (layout != HostLayout::Us) {
    settings_.setValue(kLayoutKey, QString::fromLatin1(HostLayoutId(layout)));
  }
  // Writes the changes to the file or registry now rather than when the QSettings object is
  // destroyed.
  settings_.sync();
}

bool PropertiesStore::CanSave() const {
  // Both checks are needed: a store can report itself writable and still have failed to be read,
  // which shows only in status().
  return settings_.isWritable() && settings_.status() != QSettings::AccessError;
}

QString PropertiesStore::Place() const {
  return settings_.fileName();
}

}  // namespace vantrel
