/*
 * Gathers errors and warnings in two process-wide strings under one mutex, while the section
 * summary that prefixes each message is kept per thread. A section guard sets that prefix and
 * clears it on destruction. DataService reads the texts after a load and then clears them, so the
 * next load starts empty.
 */
#include "data/service/diagnostic_reporter.h"

#include <mutex>

#include "data/csv/table_log.h"
#include "platform/core/errors.h"
#include "platform/core/format.h"
#include "platform/core/statics.h"

namespace bc::data {
namespace {

struct Texts {
  std::mutex mutex;
  std::string errors;
  std::string warnings;
};

Texts& GetTexts() {
  static Texts texts;
  return texts;
}

// Being per thread, it is read and written without the mutex.
thread_local std::string current_summary;

const core::StaticReset kReset{"data.DiagnasticReporter", [] { DiagnasticReporter::Clear(); }};

// Accepts both separators: "a/b\c.h" gives "c.h", and a path without one is returned whole.
std::string_view FileName(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// The caller must hold the mutex. Summary "Hero] " and message "bad" give "Hero] bad (file:line)",
// so the summary brings its own separator.
void Append(std::string& text, std::string_view message, const std::source_location& caller) {
  text += core::Format("{0}{1} ({2}:{3})", current_summary, message, FileName(caller.file_name()), caller.line());
  text += '\n';
}

}  // namespace

std::string ExceptionText(const std::exception& exception) {
  return std::string(core::ExceptionTypeName(exception)) + ": " + exception.what();
}

DiagnasticReporter::SectionGuard::~SectionGuard() {
  // A guard that was moved from is inactive and leaves the summary to its new owner.
  if (active_) current_summary.clear();
}

DiagnasticReporter::SectionGuard DiagnasticReporter::BeginSection(std::string_view summary) {
  // Only a non-empty summary counts as open. The throw comes before the assignment, so the outer
  // section keeps its prefix until its own guard unwinds.
  if (!current_summary.empty()) {
    throw csv::TableLog::Fatal(core::NullReferenceException("duplicated guard in same thread!. cur:" + current_summary +
                                                           ", new:" + std::string(summary)));
  }
  current_summary = std::string(summary);
  return SectionGuard();
}

void DiagnasticReporter::Warning(std::string_view message, std::source_location caller) {
  auto& texts = GetTexts();
  std::lock_guard lock(texts.mutex);
  Append(texts.warnings, message, caller);
}

void DiagnasticReporter::Report(std::string_view message, std::source_location caller) {
  auto& texts = GetTexts();
  std::lock_guard lock(texts.mutex);
  Append(texts.errors, message, caller);
}

void DiagnasticReporter::Report(const std::exception& exception) {
  auto& texts = GetTexts();
  std::lock_guard lock(texts.mutex);
  // No summary is added: by the time a handler catches the exception, unwinding has already
  // released the guards inside the try block.
  texts.errors += ExceptionText(exception);
  texts.errors += '\n';
}

std::size_t DiagnasticReporter::Count() {
  auto& texts = GetTexts();
  std::lock_guard lock(texts.mutex);
  return texts.errors.size();
}

std::string DiagnasticReporter::WarningMessage() {
  auto& texts = GetTexts();
  std::lock_guard lock(texts.mutex);
  // The heading appears only when there is text, because LoadResult::HasWarning tests for
  // emptiness.
  return texts.warnings.empty() ? std::string() : "TemplateLoaderWarning!. \n" + texts.warnings;
}

std::string DiagnasticReporter::ErrorMessage() {
  auto& texts = GetTexts();
  std::lock_guard lock(texts.mutex);
  return texts.errors.empty() ? std::string() : "TemplateLoaderError!\n" + texts.errors;
}

void DiagnasticReporter::Clear() {
  auto& texts = GetTexts();
  std::lock_guard lock(texts.mutex);
  texts.errors.clear();
  texts.warnings.clear();
}

const std::string& DiagnasticReporter::CurrentSummary() { return current_summary; }

}  // namespace bc::data
