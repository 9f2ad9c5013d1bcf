#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace bc::data {

// Collects the error and warning lines of one load; each line begins with
// what the current thread is processing (its section summary).
class DiagnasticReporter {
 public:
  // Ends the section when released.
  class SectionGuard {
   public:
    SectionGuard(SectionGuard&& other) noexcept : active_(other.active_) { other.active_ = false; }
    SectionGuard(const SectionGuard&) = delete;
    SectionGuard& operator=(const SectionGuard&) = delete;
    ~SectionGuard();

   private:
    friend class DiagnasticReporter;
    SectionGuard() : active_(true) {}
    bool active_;
  };

  // Fails when this thread already has a section open.
  static SectionGuard BeginSection(std::string_view summary);

  static void Warning(std::string_view message, std::source_location caller = std::source_location::current());
  static void Report(std::string_view message, std::source_location caller = std::source_location::current());
  static void Report(const std::exception& exception);

  // Number of characters of error text.
  static std::size_t Count();
  static std::string WarningMessage();
  static std::string ErrorMessage();
  static void Clear();

  static const std::string& CurrentSummary();
};

// The text an exception reports: its type name and its message.
std::string ExceptionText(const std::exception& exception);

}  // namespace bc::data
