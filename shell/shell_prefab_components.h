#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/object.h"

namespace bc::shell {

// A component whose fields point at other parts of its template. In the JSON
// a reference is the path of child names from the template's root to the
// node ("Canvas/PopupPanel"; "" is the root). The paths are read with the
// component and bound once the whole tree exists, before it wakes, so every
// creation hook already sees its references.
class TemplateLinked {
 public:
  virtual ~TemplateLinked() = default;

  // Binds `target` to the T on the node that field `key` names; a field that
  // is absent or null leaves `target` unset.
  template <typename T>
  void LinkField(const core::Json& fields, std::string_view key, engine::ObjectRef<T>& target) {
    Remember(fields, key, [&target, key = std::string(key)](engine::GameObject& node) {
      T* found = node.GetComponent<T>();
      if (found == nullptr) ThrowMissing(key, node.name());
      target = engine::ObjectRef<T>(found);
    });
  }
  // Binds `target` to the node itself.
  void LinkObject(const core::Json& fields, std::string_view key, engine::ObjectRef<engine::GameObject>& target);

  // Binds every remembered reference inside the tree of `root`; a path that
  // names no node, or a node without the component, raises FormatException.
  void ResolveLinks(engine::GameObject& root);

 private:
  using Bind = std::function<void(engine::GameObject&)>;
  void Remember(const core::Json& fields, std::string_view key, Bind bind);
  [[noreturn]] static void ThrowMissing(const std::string& key, const std::string& node);

  struct Pending {
    std::string key;
    std::string path;
    Bind bind;
  };
  std::vector<Pending> pending_;
};

// Lets the template reader build the shell's managers, popups and the UI
// widgets they are made of. The stand-ins of managers that other libraries
// provide are registered only when no real one is, so a later registration
// of the same type name replaces them whatever the order. Safe to call again.
void RegisterShellPrefabComponents();

class BasePopup;
// Reads the fields every popup template may set (its close and background
// buttons, whether the dim closes it, its animations), for registrations of
// popups made elsewhere.
void ReadBasePopupFields(BasePopup& popup, const core::Json& fields);

// A free-standing copy of a template with its references bound.
std::shared_ptr<engine::GameObject> InstantiateShellTemplate(const core::Json& node);
// The same for the template at a resource path; none when there is no such file.
std::shared_ptr<engine::GameObject> LoadShellTemplate(std::string_view path);

}  // namespace bc::shell
