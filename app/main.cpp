#include <QApplication>
#include <QSettings>

#include "hid/SystemHidPlatform.h"
#include "secrets/ProcessHardening.h"
#include "startup/Appearance.h"
#include "startup/CommandLine.h"
#include "startup/CommandLineAnswer.h"
#include "window/EventLoopPause.h"
#include "window/UnitMain.h"

int main(int argc, char* argv[]) {
  vantrel::HardenProcess();

  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  const vantrel::CommandLineRequest request = vantrel::ParseCommandLine(arguments);
  if (!request.runWindow) {
    vantrel::WriteCommandLineAnswer(request.out, request.error);
    return request.exitCode;
  }

  // Qt reads options such as -stylesheet from the command line it is given; it is given none.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication application(qtArgc, qtArgv);
  QApplication::setOrganizationName(QStringLiteral("Zolvex"));
  QApplication::setApplicationName(QStringLiteral("Vantrel"));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("vantrel"));
  vantrel::ApplyAppearance(application);

  QSettings settings;
  vantrel::SystemHidPlatform platform;
  vantrel::EventLoopPause pause;
  vantrel::TFormVantrel FormVantrel(platform, settings, pause);
  FormVantrel.show();
  return QApplication::exec();
}
