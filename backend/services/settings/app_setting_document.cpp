#include "backend/services/settings/app_setting_document.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "backend/services/settings/document_date_time.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"

namespace bc::backend {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// One JSON object of the document together with where it sits, so a failure
// names the member that broke the read.
class ObjectReader {
 public:
  ObjectReader(const core::Json& json, std::string path) : json_(json), path_(std::move(path)) {
    if (!json_.is_object()) Fail(path_, std::string("expected an object, found ") + json_.type_name());
  }

  // The member named exactly `name`, else the first whose name differs only
  // in case; null when the object has neither.
  const core::Json* Find(std::string_view name) const {
    if (const auto it = json_.find(std::string(name)); it != json_.end()) return &*it;
    for (const auto& [key, value] : json_.items()) {
      if (EqualsIgnoringCase(key, name)) return &value;
    }
    return nullptr;
  }

  std::string PathOf(std::string_view name) const { return path_.empty() ? std::string(name) : path_ + "." + std::string(name); }

  [[noreturn]] static void Fail(const std::string& path, const std::string& problem) {
    throw core::FormatException("Invalid app settings document" + (path.empty() ? std::string() : " at '" + path + "'") +
                                ": " + problem);
  }

  void Read(std::string_view name, bool& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    if (!value->is_boolean()) Fail(PathOf(name), std::string("expected a boolean, found ") + value->type_name());
    out = value->get<bool>();
  }

  void Read(std::string_view name, std::int64_t& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    if (value->is_number_unsigned() && value->get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max()) {
      out = static_cast<std::int64_t>(value->get<std::uint64_t>());
    } else if (value->is_number_integer() && !value->is_number_unsigned()) {
      out = value->get<std::int64_t>();
    } else {
      Fail(PathOf(name), std::string("expected a 64-bit integer, found ") + value->type_name());
    }
  }

  void Read(std::string_view name, std::optional<std::string>& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out.reset();
    } else if (value->is_string()) {
      out = value->get<std::string>();
    } else {
      Fail(PathOf(name), std::string("expected a text, found ") + value->type_name());
    }
  }

  void Read(std::string_view name, ServerOpenType& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    if (value->is_number_integer()) {
      const bool fits = value->is_number_unsigned()
                            ? value->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                            : std::in_range<std::int32_t>(value->get<std::int64_t>());
      if (!fits) {
        Fail(PathOf(name), "server status number out of range");
      }
      // Numbers outside the members stay as they are: the status rules
      // answer them with their own error.
      out = static_cast<ServerOpenType>(value->get<std::int64_t>());
    } else if (value->is_string()) {
      out = StatusByName(name, value->get_ref<const std::string&>());
    } else {
      Fail(PathOf(name), std::string("expected a server status, found ") + value->type_name());
    }
  }

  void Read(std::string_view name, core::DateTime& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    try {
      out = DocumentDateTime::Read(*value);
    } catch (const core::FormatException& e) {
      Fail(PathOf(name), e.what());
    }
  }

  // An object of member names to texts; null gives none.
  void Read(std::string_view name, std::optional<std::map<std::string, std::string>>& out) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    if (value->is_null()) {
      out.reset();
      return;
    }
    const ObjectReader map(*value, PathOf(name));
    std::map<std::string, std::string> texts;
    for (const auto& [key, text] : value->items()) {
      if (!text.is_string()) Fail(map.PathOf(key), std::string("expected a text, found ") + text.type_name());
      texts[key] = text.get<std::string>();
    }
    out = std::move(texts);
  }

  // An object of member names to records read by `read_record`; a null map
  // reads as empty and a null record is skipped.
  template <typename T, typename ReadRecord>
  void ReadRecordMap(std::string_view name, std::map<std::string, T>& out, ReadRecord read_record) const {
    const auto* value = Find(name);
    if (value == nullptr) return;
    out.clear();
    if (value->is_null()) return;
    const ObjectReader map(*value, PathOf(name));
    for (const auto& [key, record] : value->items()) {
      if (record.is_null()) continue;
      out[key] = read_record(ObjectReader(record, map.PathOf(key)));
    }
  }

 private:
  ServerOpenType StatusByName(std::string_view member, const std::string& text) const {
    if (const auto exact = core::EnumFromName<ServerOpenType>(text)) return *exact;
    for (const auto& m : core::MembersOf<ServerOpenType>()) {
      if (EqualsIgnoringCase(m.name, text)) return m.value;
    }
    Fail(PathOf(member), "is no ServerOpenType member");
  }

  const core::Json& json_;
  std::string path_;
};

ResourceVersionState ReadResource(const ObjectReader& reader) {
  ResourceVersionState state;
  reader.Read("Version", state.Version);
  reader.Read("Size", state.Size);
  reader.Read("Hash", state.Hash);
  return state;
}

MaintenanceNotice ReadNotice(const ObjectReader& reader) {
  MaintenanceNotice notice;
  reader.Read("StartDate", notice.StartDate);
  reader.Read("EndDate", notice.EndDate);
  reader.Read("UpdateAt", notice.UpdateAt);
  reader.Read("DefaultLanguage", notice.DefaultLanguage);
  reader.Read("Messages", notice.Messages);
  return notice;
}

// DisabledTime is not read: nothing in the client uses it.
AppVersionState ReadEntry(const ObjectReader& reader) {
  AppVersionState state;
  reader.Read("Address", state.Address);
  reader.ReadRecordMap("Resources", state.Resources, ReadResource);
  reader.Read("IsReview", state.IsReview);
  reader.Read("AosServerStatus", state.AosServerStatus);
  reader.Read("IosServerStatus", state.IosServerStatus);
  if (const auto* notice = reader.Find("MaintenanceNotice")) {
    if (notice->is_null()) {
      state.MaintenanceNotice.reset();
    } else {
      state.MaintenanceNotice = ReadNotice(ObjectReader(*notice, reader.PathOf("MaintenanceNotice")));
    }
  }
  reader.Read("AdditionalPayload", state.AdditionalPayload);
  return state;
}

}  // namespace

std::optional<AppSetting> ReadAppSettingDocument(std::string_view text) {
  core::Json json;
  try {
    json = core::Json::parse(text);
  } catch (const core::Json::exception& e) {
    throw core::FormatException("Invalid app settings document: " + core::WithoutQuotedInput(e.what()));
  }
  if (json.is_null()) return std::nullopt;
  const ObjectReader root(json, "");
  AppSetting setting;
  root.ReadRecordMap("AppVersions", setting.AppVersions, ReadEntry);
  return setting;
}

}  // namespace bc::backend
