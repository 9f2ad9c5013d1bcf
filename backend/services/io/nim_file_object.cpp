/*
 * Joins NimFile's paths to the JSON object check, with a missing file giving an empty object.
 */
#include "backend/services/io/nim_file_object.h"

namespace bc::backend {

core::Json NimFileObject::GetOrCreateObjectData(std::string_view path) {
  if (!NimFile::Exists(path)) return core::Json::object();
  return ParseJsonObjectFile(NimFile::ReadAllText(path), NimFile::FullPath(path));
}

}  // namespace bc::backend
