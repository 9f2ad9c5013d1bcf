/*
 * Keeps one shared sprite per name in a process-wide table, made on first request and dropped by
 * the registered reset.
 */
#include "platform/engine/ui/sprite.h"

#include <map>

#include "platform/core/statics.h"

namespace bc::engine {

namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, SpriteHandle, std::less<>>& Table() {
  static std::map<std::string, SpriteHandle, std::less<>> table;
  return table;
}

const core::StaticReset reset_sprites{"engine.sprites", [] { Table().clear(); }};

}  // namespace

SpriteHandle Sprite::Named(std::string_view name) {
  auto& table = Table();
  auto it = table.find(name);
  if (it != table.end()) return it->second;
  auto handle = std::make_shared<Sprite>(std::string(name));
  table.emplace(std::string(name), handle);
  return handle;
}

}  // namespace bc::engine
