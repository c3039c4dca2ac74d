#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace vantrel::testing {

// Answers the next modal message box with OK once it is open, after handing it to `inspect`.
inline void AnswerNextMessageBox(std::function<void(QMessageBox&)> inspect) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, inspect = std::move(inspect)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
      return;
    }
    poll->stop();
    poll->deleteLater();
    inspect(*box);
    box->button(QMessageBox::Ok)->click();
  });
  poll->start();
}

}  // namespace vantrel::testing
