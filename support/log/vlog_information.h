#pragma once

#include <string>

namespace bc::support {

// Names a logger's package in its lines.
struct VLogInformation {
  std::string OrganizationName;
  std::string DisplayName;
  std::string DocumentationLink;  // used only in formatted lines

  // Both names blank.
  bool IsEmpty() const;
  // "" when empty; "Org.Display" (or the one name that is not blank); with a
  // documentation link and formatting on, that name inside a coloured link.
  std::string ToString() const;
};

}  // namespace bc::support
