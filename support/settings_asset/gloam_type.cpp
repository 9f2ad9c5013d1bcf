/*
 * Answers type questions from run-time descriptions instead of C++ inheritance. Is and
 * EnumerateWithBaseTypes both follow the base pointers from a description until null, so that
 * chain must not loop.
 */
#include "support/settings_asset/gloam_type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

namespace bc::support {

bool GloamTypeInfo::Is(std::type_index type) const {
  for (const auto* info = this; info != nullptr; info = info->base) {
    if (std::find(info->types.begin(), info->types.end(), type) != info->types.end()) return true;
  }
  return false;
}

// Only the pointer to base is kept, so base must outlive the returned description.
GloamTypeInfo GloamTypeInfo::Declared(std::string name, GloamAssetSetting setting, const GloamTypeInfo* base) {
  GloamTypeInfo info;
  info.name = std::move(name);
  info.declared = std::move(setting);
  info.base = base;
  return info;
}

std::vector<const GloamTypeInfo*> EnumerateWithBaseTypes(const GloamTypeInfo& type, bool include_self) {
  std::vector<const GloamTypeInfo*> chain;
  for (const auto* info = include_self ? &type : type.base; info != nullptr; info = info->base) chain.push_back(info);
  return chain;
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled != nullptr) ? demangled : type.name();
  std::free(demangled);
  // Arguments are cut first because they may hold "::" themselves: "a::Box<b::Item>" becomes
  // "a::Box", then "Box". The other order would leave "Item>".
  if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
  return name;
}

}  // namespace bc::support
