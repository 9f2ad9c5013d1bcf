#pragma once

#include <string_view>

#include "backend/services/io/json_object_file.h"
#include "backend/services/io/nim_file.h"

namespace bc::backend {

// Files of NimFile holding one JSON object, read and written a field at a
// time. A file that is no JSON object raises FormatException and is left as
// it is: nothing is written over it.
class NimFileObject {
 public:
  NimFileObject() = delete;

  // The file's object, or a new empty one when there is no file (nothing is written).
  static core::Json GetOrCreateObjectData(std::string_view path);

  // T's default when the file or the field is missing.
  template <typename T>
  static T ReadField(std::string_view path, std::string_view field) {
    return FieldOrDefault<T>(GetOrCreateObjectData(path), field, NimFile::FullPath(path));
  }

  // Sets the field and writes the whole object back.
  template <typename T>
  static void WriteField(std::string_view path, std::string_view field, const T& value) {
    core::Json object = GetOrCreateObjectData(path);
    object[std::string(field)] = value;
    NimFile::WriteAllText(path, JsonObjectFileText(object));
  }
};

}  // namespace bc::backend
