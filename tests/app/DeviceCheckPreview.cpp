// Pictures of the device check for the README: the real window over the fake bus, slot 2 set to
// "Ab1" with Enter, and the check dialog after the device typed it on the English (US) layout
// ("match") or on another one ("layout", the Russian texts "Фи1"). Saves the dialog to the file
// given.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "DeviceTyping.h"
#include "FakeHidBus.h"
#include "dialogs/DeviceCheckDialog.h"
#include "hid/HidController.h"
#include "link/DeviceLink.h"
#include "startup/InterfaceLanguage.h"
#include "widgets/Appearance.h"
#include "window/EventLoopPause.h"
#include "window/UnitMain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // In the language the program itself would speak here (LANGUAGE=en for English).
  vantrel::UseLanguage(vantrel::LanguageFor(QLocale::system().uiLanguages()), &application);
  const QStringList arguments = QApplication::arguments();
  const bool usLayout = arguments.value(1) == QStringLiteral("match");
  if (arguments.size() != 3 || (!usLayout && arguments.value(1) != QStringLiteral("layout"))) {
    std::fputs("usage: vantrel_check_preview match|layout PICTURE.png\n", stderr);
    return 2;
  }
  vantrel::ApplyAppearance(application);

  QTemporaryDir settingsDir;
  QSettings settings(settingsDir.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat);
  vantrel::testing::FakeHidBus bus;
  bus.AddQuietly(u"Vantrel");
  vantrel::EventLoopPause pause;
  vantrel::HidController controller(bus);
  vantrel::DeviceLink link(controller, pause);
  vantrel::TFormVantrel window(link, settings);
  window.findChild<QLineEdit*>(QStringLiteral("VantrelEdit2"))->setText(QStringLiteral("Ab1"));
  window.findChild<QCheckBox*>(QStringLiteral("AddEnterCheckBox2"))->setChecked(true);
  window.show();

  vantrel::DeviceCheckDialog dialog(window.Table(), window.Slots(), false, &window);
  dialog.show();
  QApplication::processEvents();
  vantrel::testing::SendDeviceTyping(
      dialog.findChild<QLineEdit*>(QStringLiteral("CheckCaptureField")), window.Table(), u"Ab1",
      usLayout ? u"Ab1" : u"Фи1", true);
  QApplication::processEvents();
  return dialog.grab().save(arguments.at(2)) ? 0 : 1;
}
