#pragma once

#include <string_view>

#include "platform/engine/scene/component.h"
#include "platform/engine/scene/object.h"
#include "platform/engine/ui/cloneable.h"
#include "platform/engine/ui/text_label.h"
#include "shell/shell_prefab_components.h"

namespace bc::shell {

// A small panel with a header and a description, shown over a screen until
// the next touch anywhere. Hidden by deactivating its object.
class BaseToolTip : public engine::Component, public engine::ICloneableComponent, public TemplateLinked {
 public:
  engine::ObjectRef<engine::TextLabel> header;  // optional
  engine::ObjectRef<engine::TextLabel> desc;    // optional

  // Writes the texts it has labels for (already localised) and shows itself.
  virtual void ShowToolTip(std::string_view headerText, std::string_view descText);

  // A new touch closes every tooltip; the touch that opened this one began
  // before it was shown and does not.
  void Update() override;

  engine::Component& CloneInto(engine::GameObject& target) const override;
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace bc::shell
