// The real window over the fake HID bus with a simulated device plugged in, so that the connected
// state can be seen and tried without hardware. Settings go to a temporary folder.
#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include "FakeHidBus.h"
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
  vantrel::ApplyAppearance(application);

  QTemporaryDir settingsDir;
  QSettings settings(settingsDir.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat);
  vantrel::testing::FakeHidBus bus;
  bus.AddQuietly(u"USB Keyboard");
  bus.AddQuietly(u"Vantrel");
  vantrel::EventLoopPause pause;
  vantrel::HidController controller(bus);
  vantrel::DeviceLink link(controller, pause);
  vantrel::TFormVantrel window(link, settings);
  window.show();
  return QApplication::exec();
}
