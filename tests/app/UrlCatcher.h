#pragma once

#include <QObject>
#include <QUrl>

namespace vantrel::testing {

// Stands in for the browser: QDesktopServices hands it the address instead.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  Q_INVOKABLE void Open(const QUrl& url) { opened = url; }

  QUrl opened;
};

}  // namespace vantrel::testing
