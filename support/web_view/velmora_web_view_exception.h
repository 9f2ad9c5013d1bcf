/*
 * Carries the name and reason of a failed web-view operation, both as separate fields and joined
 * into one exception text.
 */
#pragma once

#include <string>

#include "platform/core/errors.h"

namespace bc::support::web_view {

// A web-view operation that cannot run; its text names the operation.
class VelmoraWebViewException : public core::Exception {
 public:
  // The base is initialised before the members, so the joined text is built while both strings are
  // still intact.
  VelmoraWebViewException(std::string method_name, std::string message)
      : core::Exception(method_name + " Got Error. Error message : " + message),
        MethodName(std::move(method_name)),
        Message(std::move(message)) {}

  std::string_view TypeName() const noexcept override { return "VelmoraWebViewException"; }

  std::string MethodName;
  std::string Message;
};

inline constexpr const char* kNotInitializedMessage =
    "Native WebView Instance was not initialized yet. Maybe current os not supported.";

}  // namespace bc::support::web_view
