#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

namespace vantrel::testing {

// Answers the next modal message box with OK once it is open, after handing it to `inspect`.
// Watching stops when the returned timer goes, so keep it for as long as a box may come up.
[[nodiscard]] inline std::unique_ptr<QTimer> AnswerNextMessageBox(
    std::function<void(QMessageBox&)> inspect) {
  auto poll = std::make_unique<QTimer>();
  poll->setInterval(5);
  QObject::connect(poll.get(), &QTimer::timeout,
                   [timer = poll.get(), inspect = std::move(inspect)] {
                     auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                     if (box == nullptr || !box->isVisible()) {
                       return;
                     }
                     timer->stop();
                     inspect(*box);
                     box->button(QMessageBox::Ok)->click();
                   });
  poll->start();
  return poll;
}

}  // namespace vantrel::testing
