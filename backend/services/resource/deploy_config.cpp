/*
 * Reads the deploy configuration from JSON text into a DeployConfig and lists the source files
 * that one of its categories selects. Parse starts from the structs' defaults and overwrites what
 * the text gives, so an absent member keeps its default. IterateSourceFile takes one parsed
 * category, has IterateSourceEntry collect the files whose names fit Include, then drops those an
 * exclusion matches. No state is kept between calls.
 */
#include "backend/services/resource/deploy_config.h"

#include <algorithm>
#include <cctype>

#include "platform/core/errors.h"
#include "platform/core/record_text.h"

namespace bc::backend {
namespace {

// Sizes are compared first because std::equal reads as many characters of b as a has. The casts
// matter: std::tolower is undefined for negative values.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// With both "include" and "Include" present, a lookup of "Include" returns the latter. The pointer
// leads into the given object and must not outlive it. A member holding null is still found, so
// callers test for null themselves.
const core::Json* Member(const core::Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  if (auto it = object.find(std::string(name)); it != object.end()) return &*it;
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (EqualsIgnoreCase(it.key(), name)) return &*it;
  }
  return nullptr;
}

std::vector<std::string> TextList(const core::Json& value, std::string_view name) {
  if (!value.is_array()) throw core::FormatException("'" + std::string(name) + "' must be an array of texts");
  std::vector<std::string> out;
  for (const auto& item : value) {
    if (!item.is_string()) throw core::FormatException("'" + std::string(name) + "' must be an array of texts");
    out.push_back(item.get<std::string>());
  }
  return out;
}

std::string Text(const core::Json& value, std::string_view name) {
  if (!value.is_string()) throw core::FormatException("'" + std::string(name) + "' must be a text");
  return value.get<std::string>();
}

DeployConfig::ResourceCategoryConfig ReadCategory(const core::Json& json) {
  if (!json.is_object()) throw core::FormatException("a category must be an object");
  DeployConfig::ResourceCategoryConfig config;
  if (auto v = Member(json, "SourceDirectory"); v && !v->is_null()) config.SourceDirectory = Text(*v, "SourceDirectory");
  // An absent Include keeps "*", while null clears it to none, which IterateSourceFile treats as
  // "*" again.
  if (auto v = Member(json, "Include")) config.Include = v->is_null() ? std::nullopt : std::optional(Text(*v, "Include"));
  // Null is refused here, unlike for SourceDirectory, where it keeps the default.
  if (auto v = Member(json, "Exclude")) config.Exclude = TextList(*v, "Exclude");
  if (auto v = Member(json, "SkipServer"); v && v->is_boolean()) config.SkipServer = v->get<bool>();
  return config;
}

// On POSIX, generic_string leaves a backslash alone, so it is replaced by hand to give patterns a
// single separator.
std::string Generic(const std::filesystem::path& path) {
  std::string text = path.generic_string();
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

// A list's items in brackets, as records show maps.
std::string ListText(const std::vector<std::string>& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    out += items[i];
  }
  return out + "]";
}

}  // namespace

std::string DeployConfig::ResourceCategoryConfig::ToString() const {
  return core::RecordText("ResourceCategoryConfig")
      .Member("SourceDirectory", SourceDirectory)
      .Member("Include", Include)
      .Member("Exclude", ListText(Exclude))
      .Member("SkipServer", SkipServer)
      .Finish();
}

std::string DeployConfig::GenerateCategoryDefineConfig::ToString() const {
  return core::RecordText("GenerateCategoryDefineConfig").Member("Namespace", Namespace).Member("FilePath", FilePath).Finish();
}

std::string DeployConfig::ToString() const {
  return core::RecordText("DeployConfig")
      .Member("Category", Category)
      .Member("GenerateCategoryDefine", GenerateCategoryDefine)
      .Member("DefaultExclude", ListText(DefaultExclude))
      .Finish();
}

std::optional<DeployConfig> DeployConfig::Parse(std::string_view text) {
  const core::Json json = core::ParseJson(text);
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw core::FormatException("the deploy configuration must be an object");
  DeployConfig config;
  if (auto v = Member(json, "Category"); v && !v->is_null()) {
    if (!v->is_object()) throw core::FormatException("'Category' must be an object");
    for (auto it = v->begin(); it != v->end(); ++it) {
      config.Category[it.key()] = it->is_null() ? std::nullopt : std::optional(ReadCategory(*it));
    }
  }
  // More lenient than Category: a value of another type is passed over and the defaults stay.
  if (auto v = Member(json, "GenerateCategoryDefine"); v && v->is_object()) {
    if (auto n = Member(*v, "Namespace"); n && n->is_string()) config.GenerateCategoryDefine.Namespace = n->get<std::string>();
    if (auto f = Member(*v, "FilePath"); f && f->is_string()) config.GenerateCategoryDefine.FilePath = f->get<std::string>();
  }
  // The given list replaces the built-in patterns, so an empty array leaves no default exclusions.
  if (auto v = Member(json, "DefaultExclude")) config.DefaultExclude = TextList(*v, "DefaultExclude");
  return config;
}

std::string ResourceFileReference::GetRelativePath(const std::filesystem::path& base,
                                                   const std::filesystem::path& entry) {
  return Generic(entry.lexically_relative(base));
}

// Both ends are anchored. For "*.cs" and "a.b.cs" the star first takes "a"; ".b" then fails
// against ".c", so the star widens to "a.b" and the rest matches.
bool WildcardMatch(std::string_view pattern, std::string_view text) {
  // Iterative match with one backtracking point for the last "*".
  std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (star != std::string_view::npos) {
      // Lets the last star take one more character and retries the pattern behind it. Earlier
      // stars need no second try, since the last one can absorb whatever they would.
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Text used up is not enough: "a?" against "a" still has "?" left and fails.
  return p == pattern.size();
}

std::vector<std::filesystem::path> ResourceCommon::IterateSourceEntry(const std::filesystem::path& directory,
                                                                      std::string_view pattern) {
  std::vector<std::filesystem::path> entries;
  // A missing directory raises filesystem_error here instead of giving an empty list.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    if (entry.is_directory()) continue;
    if (!WildcardMatch(pattern, entry.path().filename().string())) continue;
    entries.push_back(directory / entry.path().lexically_relative(directory));
  }
  // Enumeration order differs between file systems; a sorted list reads the same everywhere.
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::vector<ResourceFileReference> ResourceCommon::IterateSourceFile(
    const std::filesystem::path& base, const std::vector<std::string>* default_exclude,
    const DeployConfig::ResourceCategoryConfig& config) {
  std::string source = config.SourceDirectory;
  while (!source.empty() && (source.front() == '/' || source.front() == '\\')) source.erase(0, 1);
  // Joining with a rooted path would discard base on POSIX, hence the stripped slashes: "proj" and
  // "/Resources" give "proj/Resources".
  const std::filesystem::path directory = base / source;
  std::vector<std::string> patterns;
  if (default_exclude != nullptr) patterns = *default_exclude;
  patterns.insert(patterns.end(), config.Exclude.begin(), config.Exclude.end());

  std::vector<ResourceFileReference> files;
  for (const auto& entry : IterateSourceEntry(directory, config.Include.value_or("*"))) {
    const std::string relative = ResourceFileReference::GetRelativePath(directory, entry);
    const std::string name = entry.filename().string();
    // Patterns are written for paths below the category directory or for file names.
    const bool excluded = std::any_of(patterns.begin(), patterns.end(), [&](const std::string& pattern) {
      return WildcardMatch(pattern, relative) || WildcardMatch(pattern, name);
    });
    if (excluded) continue;
    // The absolute path is fixed against the current directory now, so a later change of it does
    // not affect the reference.
    files.push_back({Generic(std::filesystem::absolute(directory / relative).lexically_normal()), relative});
  }
  return files;
}

}  // namespace bc::backend
