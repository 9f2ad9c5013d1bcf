#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/text_label.h"

namespace bc::data {

// Gives one text label the font and font material of the current language.
class BaseTMPFont : public engine::Component {
 public:
  engine::ObjectRef<engine::TextLabel> Text;
  bool IsPreserve = false;  // keep the font and material set by the author
  std::vector<std::string> selectMaterialNames;  // per language, the material wanted
  bool IsCustomMaterial = false;
  std::int32_t materialIndex = 0;

  void Start() override;
  // An empty code means the current language.
  virtual void SetFont(std::string_view code);
  virtual void SetMaterial(std::string_view code);

 protected:
  // The label, taken from the own object when missing.
  engine::TextLabel* Label();
};

// Shows the text of one localisation key and follows language changes,
// unless it was set to show another language.
class LocalizationText : public BaseTMPFont {
 public:
  std::string StringId;
  bool IsOtherLanguage = false;

  void Start() override;

  void SetText();
  void SetText(std::string_view key);
  void SetText(std::string_view key, std::string_view code);
  bool IsLocNotSetting();
  bool IsNullOrEmpty();

  const std::string& LastShown() const { return _loc; }

 private:
  bool _isPrefabInitialized = false;
  std::string _loc;
};

}  // namespace bc::data
