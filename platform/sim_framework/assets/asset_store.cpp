/*
 * Keeps simulation assets by path and builds them from JSON through factories chosen by type name.
 * A directory load parses each file and hands the body to AddFromJson, which picks the factory and
 * ends in Add, where the asset gets its path and the store a new revision. Factories must
 * therefore be registered before content that names their type is loaded. The JSON factory for
 * entity prototypes is also here, and each store registers it on construction.
 */
#include "platform/sim_framework/assets/asset_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/core/errors.h"
#include "platform/sim_framework/assets/entity_prototype.h"

namespace bc::fw {

std::uint64_t AssetStore::NextRevision() {
  // Process-wide and never reset: a new store never shares a revision with
  // one that lived at the same address before it.
  static std::uint64_t last = 0;
  return ++last;
}

AssetStore::AssetStore() { RegisterType(EntityPrototype::kTypeName, &EntityPrototype::FromJson); }

// Registering a name again replaces its factory; assets already built stay as they are.
void AssetStore::RegisterType(std::string typeName, AssetFactory factory) { factories_[std::move(typeName)] = std::move(factory); }

// Replacing an asset destroys the old object, so references and pointers handed out earlier for
// that path become invalid. The new revision tells holders of cached lookups to look again.
const AssetObject& AssetStore::Add(std::string path, std::unique_ptr<AssetObject> asset) {
  if (!asset) throw core::ArgumentNullException("asset");
  // Copied here because the next statement moves path into the map key.
  asset->path_ = path;
  auto& slot = assets_[std::move(path)];
  slot = std::move(asset);
  revision_ = NextRevision();
  return *slot;
}

const AssetObject& AssetStore::AddFromJson(std::string path, const core::Json& body) {
  if (!body.is_object()) throw core::FormatException("asset " + path + ": body is not an object");
  auto type = body.find("type");
  if (type == body.end() || !type->is_string()) throw core::FormatException("asset " + path + ": missing \"type\"");
  auto factory = factories_.find(type->get<std::string>());
  if (factory == factories_.end()) throw core::FormatException("asset " + path + ": unknown type " + type->get<std::string>());
  auto asset = factory->second(body);
  if (!asset) throw core::FormatException("asset " + path + ": the factory made nothing");
  return Add(std::move(path), std::move(asset));
}

int AssetStore::LoadDirectory(const std::filesystem::path& root) {
  if (!std::filesystem::is_directory(root)) throw core::DirectoryNotFoundException("asset directory " + root.string() + " not found");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no fixed order. Sorting makes the load order, and which bad file is
  // reported first, the same on each run over the same tree.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // Checked before any content is read into memory. The limit is 8 << 20 = 8388608 bytes, and a
    // file of exactly that size still loads.
    if (std::filesystem::file_size(file) > kMaxFileBytes) throw core::FormatException("asset file too large: " + file.string());
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The forward-slash form keeps asset paths equal across platforms: "Enemy/a.json" under root
    // becomes "Enemy/a". Only the last extension goes, so "a.b.json" becomes "a.b".
    std::string path = std::filesystem::relative(file, root).replace_extension().generic_string();
    try {
      AddFromJson(path, core::ParseJson(text.str()));
    } catch (const core::FormatException& e) {
      // Adds the file name to the message. Assets from files loaded before the failure stay in the
      // store.
      throw core::FormatException(file.string() + ": " + e.what());
    }
  }
  return static_cast<int>(files.size());
}

const AssetObject* AssetStore::Find(std::string_view path) const {
  // The map's transparent comparator lets the string_view be compared directly, without building a
  // std::string.
  auto it = assets_.find(path);
  return it == assets_.end() ? nullptr : it->second.get();
}

std::unique_ptr<AssetObject> EntityPrototype::FromJson(const core::Json& body) {
  std::vector<Part> parts;
  auto components = body.find("components");
  // A body without "components" is valid and gives a prototype with no parts. Names and fields are
  // copied as they stand, with no check against the schema at this point.
  if (components != body.end()) {
    if (!components->is_object()) throw core::FormatException("\"components\" must be an object");
    for (auto it = components->begin(); it != components->end(); ++it) parts.push_back({it.key(), it.value()});
  }
  return std::make_unique<EntityPrototype>(std::move(parts));
}

}  // namespace bc::fw
