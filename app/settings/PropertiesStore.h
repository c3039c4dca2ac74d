#pragma once

#include <QList>
#include <QString>

#include "keyboard/HostLayout.h"

class QCheckBox;
class QSettings;

namespace vantrel {

// Keeps the Checked state of a few check boxes between runs: one group per box, named after its
// objectName, holding "Checked" as the text "True" or "False" in double quotes. Beside them, in a
// group of its own, the layout chosen for writing by its short name ("ru"), unless it is US, the
// default. Nothing else is ever stored.
class PropertiesStore {
 public:
  explicit PropertiesStore(QSettings& settings) : settings_(settings) {}

  // Sets each box whose stored value is "True" or "False"; anything else leaves it as it is.
  void Restore(const QList<QCheckBox*>& boxes);
  // The stored layout; US when none or an unknown one is stored.
  HostLayout RestoreLayout() const;
  // Deletes everything stored and writes the current states anew. Failures change nothing.
  void Save(const QList<QCheckBox*>& boxes, HostLayout layout);
  // Whether Save can keep anything: false for a settings file that cannot be read or written.
  bool CanSave() const;
  // Where the settings are kept: a file, or on Windows a registry key.
  QString Place() const;

 private:
  QSettings& settings_;
};

}  // namespace vantrel
