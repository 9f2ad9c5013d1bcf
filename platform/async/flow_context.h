#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace bc::async {

// The values of every AsyncLocal as seen by one logical flow of control. It is
// immutable: setting a value installs a new context, so a context captured by
// an awaiting coroutine or by posted work never changes behind its back.
class FlowContext {
 public:
  using Key = std::uint64_t;
  using Values = std::map<Key, std::shared_ptr<const void>>;

  explicit FlowContext(Values values) : values_(std::move(values)) {}
  const Values& GetValues() const noexcept { return values_; }

 private:
  Values values_;
};

using FlowContextPtr = std::shared_ptr<const FlowContext>;

// The flow context of the calling thread (null when no value was ever set).
FlowContextPtr CurrentFlow() noexcept;
void SetCurrentFlow(FlowContextPtr context) noexcept;

// Installs `context` for the scope's lifetime and puts the previous one back.
class FlowScope {
 public:
  explicit FlowScope(FlowContextPtr context) noexcept;
  ~FlowScope();
  FlowScope(const FlowScope&) = delete;
  FlowScope& operator=(const FlowScope&) = delete;

 private:
  FlowContextPtr previous_;
};

}  // namespace bc::async
