#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bc::backend {

// The program's own modules, for code that looks for its contracts by module.
// Modules announce their names with RegisterModule; Initialize keeps those
// that are not well-known outside libraries.
class NimAssembly {
 public:
  // Announces a module of this process; a name given twice counts once.
  static void RegisterModule(std::string_view name);

  // Takes the registered names, drops the outside libraries and fixes both
  // lists until the statics are reset.
  static void Initialize();

  // Reading either list before Initialize is an invalid-operation error.
  static const std::vector<std::string>& ContentsAssemblies();
  // Those of ContentsAssemblies whose lower-cased name starts with "nimbrel".
  static const std::vector<std::string>& NimbrelAssemblies();
};

}  // namespace bc::backend
