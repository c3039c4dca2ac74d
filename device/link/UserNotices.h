#pragma once

namespace vantrel {

// The modal boxes of the device link. Each returns when the person has closed it.
class UserNotices {
 public:
  virtual ~UserNotices() = default;
  // A slot string holds a character the device cannot type.
  virtual void ShowEncodingNotice() = 0;
  // The device node may not be opened by this user; says how to grant access.
  virtual void ShowAccessDeniedNotice() = 0;
};

}  // namespace vantrel
