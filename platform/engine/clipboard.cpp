/*
 * Keeps one process-wide string behind a mutex. Both are function-local statics, built on first
 * use, and GetText returns a copy.
 */
#include "platform/engine/clipboard.h"

#include <mutex>

namespace bc::engine {
namespace {

std::mutex& Guard() {
  static std::mutex guard;
  return guard;
}

std::string& Buffer() {
  static std::string buffer;
  return buffer;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
  std::lock_guard lock(Guard());
  Buffer() = text;
}

std::string Clipboard::GetText() {
  std::lock_guard lock(Guard());
  return Buffer();
}

}  // namespace bc::engine
