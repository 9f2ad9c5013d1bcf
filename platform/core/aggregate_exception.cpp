/*
 * Builds the combined message by rethrowing each stored exception to read its text; null entries
 * add nothing, as rethrowing a null pointer is undefined.
 */
#include "platform/core/aggregate_exception.h"

namespace bc::core {
namespace {

std::string MessageOf(const std::vector<std::exception_ptr>& inner) {
  std::string message = "One or more errors occurred.";
  for (const auto& error : inner) {
    try {
      if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
      message += std::string(" (") + e.what() + ")";
    } catch (...) {
      message += " (unknown error)";
    }
  }
  return message;
}

}  // namespace

// The base is initialized before inner_, so the message is built before the move empties the list.
AggregateException::AggregateException(std::vector<std::exception_ptr> inner)
    : Exception(MessageOf(inner)), inner_(std::move(inner)) {}

}  // namespace bc::core
