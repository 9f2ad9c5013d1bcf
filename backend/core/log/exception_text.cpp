/*
 * Gets at the type and message of a stored exception by rethrowing it inside DescribeError, whose
 * two callers differ only in the text they build from those parts.
 */
#include "backend/core/log/exception_text.h"

#include "platform/core/errors.h"

namespace bc::backend {
namespace {

template <typename Describe>
std::string DescribeError(const std::exception_ptr& error, Describe describe) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    // The message belongs to the exception, so the callback must return its own copy.
    return describe(core::ExceptionTypeName(e), e.what());
  } catch (...) {
    return describe("Exception", "unknown error");
  }
}

}  // namespace

std::string ExceptionMessage(const std::exception_ptr& error) {
  return DescribeError(error, [](std::string_view, std::string_view message) { return std::string(message); });
}

std::string ExceptionFullText(const std::exception_ptr& error) {
  return DescribeError(error, [](std::string_view type, std::string_view message) {
    std::string text(type);
    text += ": ";
    text += message;
    return text;
  });
}

}  // namespace bc::backend
