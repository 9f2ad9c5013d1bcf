#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace bc::core {

// The exception family raised inside packages. `TypeName` is the short
// type name used where a message shows the kind of error.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const char* Message() const noexcept { return what(); }
  // Loggers rewrite the message before the exception is thrown, so the
  // logged line travels with it.
  void SetMessage(std::string message) { message_ = std::move(message); }
  virtual std::string_view TypeName() const noexcept { return "Exception"; }

 private:
  std::string message_;
};

#define BC_DECLARE_EXCEPTION(Name, Base)                                     \
  class Name : public Base {                                                 \
   public:                                                                   \
    using Base::Base;                                                        \
    std::string_view TypeName() const noexcept override { return #Name; }    \
  };

BC_DECLARE_EXCEPTION(ArgumentException, Exception)
BC_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException)
BC_DECLARE_EXCEPTION(InvalidOperationException, Exception)
BC_DECLARE_EXCEPTION(ObjectDisposedException, InvalidOperationException)
BC_DECLARE_EXCEPTION(NotSupportedException, Exception)
BC_DECLARE_EXCEPTION(NotImplementedException, Exception)
BC_DECLARE_EXCEPTION(FormatException, Exception)
BC_DECLARE_EXCEPTION(OverflowException, Exception)
BC_DECLARE_EXCEPTION(KeyNotFoundException, Exception)
BC_DECLARE_EXCEPTION(IndexOutOfRangeException, Exception)
BC_DECLARE_EXCEPTION(NullReferenceException, Exception)
BC_DECLARE_EXCEPTION(TimeoutException, Exception)
BC_DECLARE_EXCEPTION(OperationCanceledException, Exception)
BC_DECLARE_EXCEPTION(IOException, Exception)
BC_DECLARE_EXCEPTION(FileNotFoundException, IOException)
BC_DECLARE_EXCEPTION(DirectoryNotFoundException, IOException)
BC_DECLARE_EXCEPTION(EndOfStreamException, IOException)

#undef BC_DECLARE_EXCEPTION

class ArgumentNullException : public ArgumentException {
 public:
  using ArgumentException::ArgumentException;
  std::string_view TypeName() const noexcept override { return "ArgumentNullException"; }

  // The usual error for a missing argument, naming it:
  // "Value cannot be null. (Parameter 'name')".
  static ArgumentNullException ForParameter(std::string_view parameter);
};

// Name of the dynamic type of an exception of the family, or "Exception"
// for foreign std::exception types.
std::string_view ExceptionTypeName(const std::exception& e) noexcept;

}  // namespace bc::core
