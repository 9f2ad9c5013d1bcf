#pragma once

#include <exception>
#include <string>

namespace bc::backend {

// What the log formats show of an error: its message, and its full text
// "<TypeName>: <message>" (errors of other families read "Exception").
// Both are empty for a null error.
std::string ExceptionMessage(const std::exception_ptr& error);
std::string ExceptionFullText(const std::exception_ptr& error);

}  // namespace bc::backend
