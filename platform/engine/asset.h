#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"

namespace bc::engine {

// An engine object loaded from the resources: named, and destroyable (a
// destroyed asset stays allocated while referenced but must not be used).
class Asset {
 public:
  virtual ~Asset() = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool IsDestroyed() const { return destroyed_; }
  void Destroy() { destroyed_ = true; }

  // Fills the asset from its stored JSON form; assets stored as JSON files
  // override it. The default ignores the content.
  virtual void ReadJson(const core::Json& json) { (void)json; }

 private:
  std::string name_;
  bool destroyed_ = false;
};

}  // namespace bc::engine
