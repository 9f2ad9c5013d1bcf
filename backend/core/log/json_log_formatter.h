#pragma once

#include <string>

#include "backend/core/log/log_writer.h"
#include "platform/core/json.h"

namespace bc::backend {

// One JSON object per record, for log collectors. Each Add step writes one
// property and may be replaced by a derived formatter; absent values are
// left out rather than written as null.
class JsonLogFormatter : public ILogFormatter {
 public:
  enum class Formatting { Compact = 0, Indented = 1 };

  explicit JsonLogFormatter(Formatting formatting = Formatting::Compact) : formatting_(formatting) {}

  Formatting GetFormatting() const { return formatting_; }

  // One line when compact, two blanks per level when indented; invalid
  // UTF-8 in a text is replaced rather than failing the record.
  std::string ToString(const LogEvent& logEvent) const override;

  core::Json ToJsonObject(const LogEvent& logEvent) const;

 protected:
  virtual void AddLevel(core::Json& object, const LogEvent& logEvent) const;
  virtual void AddTimestamp(core::Json& object, const LogEvent& logEvent) const;
  virtual void AddMessage(core::Json& object, const LogEvent& logEvent) const;
  virtual void AddException(core::Json& object, const LogEvent& logEvent) const;
  virtual void AddAccountId(core::Json& object, const LogEvent& logEvent) const;
  virtual void AddTraceId(core::Json& object, const LogEvent& logEvent) const;

 private:
  Formatting formatting_;
};

}  // namespace bc::backend
