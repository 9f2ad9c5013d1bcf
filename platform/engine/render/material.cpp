/*
 * Stores float and colour values by property id and writes every set to the journal. Calls that
 * take a property name turn it into an id through Shader::PropertyToID and forward to the id form.
 * Named hands out shared materials from a process-wide map that a statics reset clears; holders
 * keep theirs alive, but a later request for the same name then makes a new one.
 */
#include "platform/engine/render/material.h"

#include <fmt/format.h>

#include "platform/core/statics.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/render/shader.h"
#include "platform/engine/scene/game_object.h"

namespace bc::engine {

namespace {

std::map<std::string, std::shared_ptr<Material>, std::less<>>& NamedMaterials() {
  static std::map<std::string, std::shared_ptr<Material>, std::less<>> named;
  return named;
}

const core::StaticReset reset_named_materials{"engine.named_materials", [] { NamedMaterials().clear(); },
                                             core::MovesState(NamedMaterials)};

}  // namespace

// Leaves owner_ unset, so sets on a copy are journaled under its name until MaterialSlot::Own
// gives it an owner.
Material::Material(const Material& other) : Asset(other), floats_(other.floats_), colors_(other.colors_) {}

std::shared_ptr<Material> Material::Named(std::string_view name) {
  auto& named = NamedMaterials();
  if (auto it = named.find(name); it != named.end()) return it->second;
  auto made = std::make_shared<Material>(std::string(name));
  // The map holds a reference of its own, so the material outlives its last outside holder.
  named.emplace(std::string(name), made);
  return made;
}

void Material::SetFloat(int id, float value) {
  floats_[id] = value;
  JournalSet(id, Journal::Number(value));
}

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

float Material::GetFloat(int id) const {
  const auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

void Material::SetColor(int id, const Color& value) {
  colors_[id] = value;
  JournalSet(id, fmt::format("{},{},{},{}", Journal::Number(value.r), Journal::Number(value.g), Journal::Number(value.b),
                          Journal::Number(value.a)));
}

void Material::SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }

Color Material::GetColor(int id) const {
  const auto it = colors_.find(id);
  return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }

// Floats and colours are separate maps, so one id can hold both kinds at once.
bool Material::HasProperty(int id) const { return floats_.contains(id) || colors_.contains(id); }

// Even this query registers an unseen name, since PropertyToID makes an id for it.
bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

void Material::JournalSet(int id, const std::string& value) const {
  const std::string detail = Shader::PropertyName(id) + " " + value;
  if (const GameObject* owner = owner_.Get()) {
    Journal::Current().Write("material", *owner, detail);
  } else {
    Journal::Current().Write("material", Name(), detail);
  }
}

}  // namespace bc::engine
