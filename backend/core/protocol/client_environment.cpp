/*
 * Converts the client's environment between its typed, text and JSON forms. The platform is kept
 * in os as a name, so SetOsType and OsType work as a pair over the same PlatformTypeName texts.
 * JSON carries os as plain text, which means an unknown name survives reading and turns into
 * NotSupported only when OsType is asked.
 */
#include "backend/core/protocol/client_environment.h"

#include "backend/core/protocol/record_json.h"
#include "platform/core/record_text.h"
#include "support/config/velmora_config.h"

namespace bc::backend {

support::PlatformType ClientEnvironment::OsType() const {
  using support::PlatformType;
  if (!os) return PlatformType::NotSupported;
  // Names are compared exactly, letter case included, and only against the platforms listed here.
  // A new platform must join this list, or a value stored by SetOsType would come back as
  // NotSupported.
  for (const auto platform : {PlatformType::NotSupported, PlatformType::Editor, PlatformType::Android,
                              PlatformType::IOS, PlatformType::StandAlone, PlatformType::WebGL}) {
    if (support::PlatformTypeName(platform) == *os) return platform;
  }
  return PlatformType::NotSupported;
}

void ClientEnvironment::SetOsType(support::PlatformType platform) { os = std::string(support::PlatformTypeName(platform)); }

support::PlatformType ClientEnvironment::GetPlatformType() { return support::VelmoraConfig::Platform::Current; }

std::string ClientEnvironment::ToString() const {
  std::optional<std::string> ips_text;
  // A missing list leaves the text unset while an empty one gives [], so the two stay distinct;
  // entries a and b give [a, b].
  if (ips) {
    ips_text.emplace("[");
    for (std::size_t i = 0; i < ips->size(); ++i) {
      if (i > 0) *ips_text += ", ";
      *ips_text += (*ips)[i];
    }
    *ips_text += ']';
  }
  return core::RecordText("ClientEnvironment")
      .Member("ip", ip)
      .Member("ips", ips_text)
      .Member("os", os)
      .Member("appVersion", appVersion)
      .Member("country", country)
      .Member("resourceVersions", resourceVersions)
      .Member("isEditor", isEditor)
      .Finish();
}

namespace {

constexpr auto environment_fields = std::tuple{
    JsonField("ip", &ClientEnvironment::ip),
    JsonField("ips", &ClientEnvironment::ips),
    JsonField("os", &ClientEnvironment::os),
    JsonField("appVersion", &ClientEnvironment::appVersion),
    JsonField("country", &ClientEnvironment::country),
    JsonField("resourceVersions", &ClientEnvironment::resourceVersions),
    JsonField("isEditor", &ClientEnvironment::isEditor)};

}  // namespace

void to_json(core::Json& json, const ClientEnvironment& environment) {
  WriteFields(json, environment, environment_fields);
}
void from_json(const core::Json& json, ClientEnvironment& environment) {
  ReadFields(json, environment, environment_fields);
}

}  // namespace bc::backend
