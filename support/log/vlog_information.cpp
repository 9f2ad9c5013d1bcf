/*
 * Builds the package field of a log line from one or two names, and adds the link markup only when
 * there is a link and formatting is on.
 */
#include "support/log/vlog_information.h"

#include "support/log/log_util.h"
#include "support/log/string_extensions.h"

namespace bc::support {

bool VLogInformation::IsEmpty() const { return IsBlank(DisplayName) && IsBlank(OrganizationName); }

std::string VLogInformation::ToString() const {
  if (IsEmpty()) return {};
  std::string name;
  // IsEmpty has ruled out two blank names, so the other one is usable here.
  if (IsBlank(DisplayName)) {
    name = OrganizationName;
  } else if (IsBlank(OrganizationName)) {
    name = DisplayName;
  } else {
    name = OrganizationName + "." + DisplayName;
  }
  if (IsBlank(DocumentationLink) || !LogUtil::IsFormattingEnabled()) return name;
  return "<a href=\"" + DocumentationLink + "\"><color=#0066CC>" + name + "</color></a>";
}

}  // namespace bc::support
