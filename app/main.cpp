#include <QApplication>
#include <QLocale>
#include <QSettings>

#include "hid/HidController.h"
#include "hid/SystemHidPlatform.h"
#include "link/DeviceLink.h"
#include "secrets/ProcessHardening.h"
#include "startup/CommandLine.h"
#include "startup/CommandLineAnswer.h"
#include "startup/InterfaceLanguage.h"
#include "widgets/Appearance.h"
#include "window/EventLoopPause.h"
#include "window/UnitMain.h"

int main(int argc, char* argv[]) {
  vantrel::HardenProcess();

  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  const vantrel::CommandLineRequest request = vantrel::ParseCommandLine(arguments);
  const vantrel::InterfaceLanguage language =
      request.language.value_or(vantrel::LanguageFor(QLocale::system().uiLanguages()));

  // Qt reads options such as -stylesheet from the command line it is given; it is given none.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  if (!request.runWindow) {
    const QCoreApplication answering(qtArgc, qtArgv);
    QObject catalogues;
    vantrel::UseLanguage(language, &catalogues);
    vantrel::WriteCommandLineAnswer(vantrel::AnswerOutput(request), vantrel::AnswerError(request));
    return request.exitCode;
  }

  QApplication application(qtArgc, qtArgv);
  vantrel::UseLanguage(language, &application);
  QApplication::setOrganizationName(QStringLiteral("Zolvex"));
  QApplication::setApplicationName(QStringLiteral("Vantrel"));
  // Lets the desktop match the window with its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("vantrel"));
  vantrel::ApplyAppearance(application);

  // The parts the window is composed of. The controller outlives the window, and lets go of its
  // devices when it goes.
  QSettings settings;
  vantrel::SystemHidPlatform platform;
  vantrel::HidController controller(platform);
  vantrel::EventLoopPause pause;
  vantrel::DeviceLink link(controller, pause);
  vantrel::TFormVantrel FormVantrel(link, settings);
  FormVantrel.show();
  return QApplication::exec();
}
