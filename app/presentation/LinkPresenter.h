#pragma once

#include <QObject>
#include <cstdint>

#include "link/DeviceLink.h"
#include "link/WriteOutcome.h"
#include "presentation/LinkView.h"

namespace vantrel {

// Turns what the device link tells into what the window shows: the connection state with its
// write buttons and status texts, a write's progress and result, and the boxes.
class LinkPresenter : public QObject {
  Q_OBJECT

 public:
  LinkPresenter(DeviceLink& link, LinkView& view, QObject* parent = nullptr);

  // The connected and the not-found state.
  void ActionEnableControlExecute();
  void ActionDisableControlExecute();
  // The result text of a write of slot `ANumPassForSend`; nothing for another slot number.
  void ResShowText(bool AResultPassWrite, std::uint8_t ANumPassForSend);

  bool Writing() const { return writingSlot_ != 0; }

 private:
  void WriteStarted(std::uint8_t slot);
  void WriteProgress(int sent, int total);
  void WriteFinished(std::uint8_t slot, const WriteOutcome& outcome);
  // A status text for a device event, with the last write's result kept beside it.
  void ShowEventText(const QString& text);

  LinkView& view_;
  // What became of the last write, until the next one starts: a device pulled out or plugged in
  // after it must not hide that its string was not written in full.
  QString lastWriteNote_;
  QString lastWriteDetail_;
  std::uint8_t writingSlot_ = 0;
  bool accessNoticeShown_ = false;
};

}  // namespace vantrel
