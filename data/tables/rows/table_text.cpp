/*
 * Keeps one process-wide text source and answers key lookups through it.
 */
#include "data/tables/rows/table_text.h"

#include "platform/core/statics.h"

namespace bc::data {

namespace {

// The reset lambda needs no capture because source has static storage.
TableText::Source& HeldSource() {
  static TableText::Source source;
  static const core::StaticReset reset{"data.TableText", [] { source = nullptr; }};
  return source;
}

}  // namespace

std::string TableText::Get(std::string_view key) {
  const auto& source = HeldSource();
  return source ? source(key) : std::string(key);
}

// Setting an empty function makes keys read as themselves again.
void TableText::SetSource(Source source) { HeldSource() = std::move(source); }

}  // namespace bc::data
