#pragma once

#include "platform/core/errors.h"

namespace bc::backend {

// A link to a platform that another account already holds.
class DuplicatePlatformException : public core::Exception {
 public:
  DuplicatePlatformException() : core::Exception("The platform is already linked to another account.") {}
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "DuplicatePlatformException"; }
};

// Any other failed link.
class LinkPlatformFailException : public core::Exception {
 public:
  LinkPlatformFailException() : core::Exception("Linking the platform failed.") {}
  using core::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "LinkPlatformFailException"; }
};

}  // namespace bc::backend
