#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/asset.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/color.h"

namespace bc::engine {

class GameObject;

// The float and colour values a shader draws with, keyed by property id
// (Shader::PropertyToID) or by name. Headless, nothing is drawn: every set
// is written to the journal as "material <owner> <property> <value>", the
// owner being the holder's object for a renderer's or an image's own copy
// and the material's name otherwise.
class Material : public Asset {
 public:
  static constexpr std::string_view kAssetTypeName = "Material";

  Material() = default;
  explicit Material(std::string name) { SetName(std::move(name)); }
  // Copies the name and every value; the copy belongs to no renderer.
  Material(const Material& other);
  Material& operator=(const Material&) = delete;

  // A new material with this one's name and values.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  // One shared material per name, made empty on the first request, so that
  // templates naming the same material share it.
  static std::shared_ptr<Material> Named(std::string_view name);

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value);
  // 0 for a property the material does not hold.
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const;

  void SetColor(int id, const Color& value);
  void SetColor(std::string_view name, const Color& value);
  // Clear black (0, 0, 0, 0) for a property the material does not hold.
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const;

  // Whether the material holds a value for the property (of either kind).
  bool HasProperty(int id) const;
  bool HasProperty(std::string_view name) const;

 private:
  friend class MaterialSlot;
  void JournalSet(int id, const std::string& value) const;

  std::map<int, float> floats_;
  std::map<int, Color> colors_;
  // Set on a renderer's own copy: its sets are journaled under that object.
  ObjectRef<GameObject> owner_;
};

using MaterialHandle = std::shared_ptr<Material>;

}  // namespace bc::engine
