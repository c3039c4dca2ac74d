/*
 * Prints every recognised device for vantrelctl list, as text lines or as one compact JSON array,
 * and picks the exit status. Lines for all devices go to standard output, including devices that
 * take no strings. Advice on access and the not-found message go to standard error.
 */
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "Commands.h"
#include "ExitCodes.h"
#include "link/RecognisedDevices.h"
#include "texts/NoticeTexts.h"

namespace vantrel {

namespace {

QString Line(const RecognisedDevice& device) {
  const QString node = QString::fromStdString(device.nodePath);
  // Such a device gets no report length or access in its line, since nothing could be written to
  // it.
  if (!device.takesStrings) {
    return QCoreApplication::translate("vantrelctl",
                                       "%1  не принимает строки: нет отчёта для записи")
        .arg(node);
  }
  return (device.mayOpen
              ? QCoreApplication::translate("vantrelctl", "%1  отчёт %2 байт, доступ есть")
              : QCoreApplication::translate("vantrelctl", "%1  отчёт %2 байт, нет доступа"))
      .arg(node)
      .arg(device.featureReportLength);
}

QString Json(const std::vector<RecognisedDevice>& devices) {
  QJsonArray list;
  for (const RecognisedDevice& device : devices) {
    list.append(QJsonObject{{QStringLiteral("node"), QString::fromStdString(device.nodePath)},
                            {QStringLiteral("featureReportLength"), device.featureReportLength},
                            {QStringLiteral("takesStrings"), device.takesStrings},
                            {QStringLiteral("access"), device.mayOpen}});
  }
  // Compact keeps the whole array on a single line, ended by a line feed so it reads as one line
  // of output.
  return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)) + QLatin1Char('\n');
}

}  // namespace

int RunList(HidController& controller, bool json, CtlOutput& output) {
  const std::vector<RecognisedDevice> devices = ListRecognisedDevices(controller);
  bool anyTakesStrings = false;
  bool anyDenied = false;
  QString text;
  for (const RecognisedDevice& device : devices) {
    anyTakesStrings = anyTakesStrings || device.takesStrings;
    // Only a device that takes strings counts as denied: lacking access to any other device does
    // not affect a write.
    anyDenied = anyDenied || (device.takesStrings && !device.mayOpen);
    text += Line(device) + QLatin1Char('\n');
  }
  output.out(json ? Json(devices) : text);
  if (anyDenied) {
    output.error(AccessDeniedText() + QLatin1Char(' ') + AccessFixText() + QLatin1Char('\n'));
  }
  // The list is still printed first, so a device that is found but takes no strings is shown
  // before exit status 3.
  if (!anyTakesStrings) {
    output.error(
        QCoreApplication::translate("vantrelctl", "vantrelctl: устройство Vantrel не найдено") +
        QLatin1Char('\n'));
    return kExitNoDevice;
  }
  return kExitOk;
}

}  // namespace vantrel
