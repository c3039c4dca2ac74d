#include <QApplication>
#include <QSettings>
#include <cstdio>

#include "Appearance.h"
#include "CommandLine.h"
#include "EventLoopPause.h"
#ifdef _WIN32
#include "ParentConsole.h"
#endif
#include "ProcessHardening.h"
#include "SystemHidPlatform.h"
#include "UnitMain.h"

namespace {

void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
  vantrel::HardenProcess();

  QStringList arguments;
  for (int i = 1; i < argc; ++i) {
    arguments.append(QString::fromLocal8Bit(argv[i]));
  }
  const vantrel::CommandLineRequest request = vantrel::ParseCommandLine(arguments);
  if (!request.runWindow) {
#ifdef _WIN32
    vantrel::UseParentConsole();
#endif
    Write(stdout, request.out);
    Write(stderr, request.error);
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
