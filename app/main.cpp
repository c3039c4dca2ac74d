#include <QApplication>
#include <QSettings>

#include "Appearance.h"
#include "EventLoopPause.h"
#include "LinuxHidPlatform.h"
#include "UnitMain.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Zolvex"));
  QApplication::setApplicationName(QStringLiteral("Vantrel"));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("vantrel"));
  vantrel::ApplyAppearance(application);

  QSettings settings;
  vantrel::LinuxHidPlatform platform;
  vantrel::EventLoopPause pause;
  vantrel::TFormVantrel FormVantrel(platform, settings, pause);
  FormVantrel.show();
  return QApplication::exec();
}
