#include "backend/core/protocol/rpc_method_information.h"

#include <map>
#include <mutex>

#include "backend/core/protocol/record_json.h"
#include "platform/core/statics.h"

namespace bc::backend {

namespace {

// Interned route texts of the process. Keys hold their text alive on their
// own, so clearing the pool never leaves a key dangling.
struct RouteTextPool {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts;
};

RouteTextPool& Pool() {
  static RouteTextPool pool;
  return pool;
}

const core::StaticReset pool_reset{"backend.RpcMethodInformation.route_texts", [] {
                                     auto& pool = Pool();
                                     const std::lock_guard lock(pool.mutex);
                                     pool.texts.clear();
                                   }};

std::shared_ptr<const std::string> Intern(std::string text) {
  auto& pool = Pool();
  const std::lock_guard lock(pool.mutex);
  auto it = pool.texts.find(text);
  if (it == pool.texts.end()) {
    auto shared = std::make_shared<const std::string>(text);
    it = pool.texts.emplace(std::move(text), std::move(shared)).first;
  }
  return it->second;
}

}  // namespace

RpcMethodInformation::RpcMethodInformation() : RpcMethodInformation(std::string(), std::string()) {}

RpcMethodInformation::RpcMethodInformation(std::string interface_name, std::string method_name)
    : interface_name_(std::move(interface_name)), method_name_(std::move(method_name)) {
  std::string text = interface_name_;
  text += '/';
  text += method_name_;
  text_ = Intern(std::move(text));
}

void to_json(core::Json& json, const RpcMethodInformation& info) {
  json = core::Json::object();
  WriteMember(json, "interfaceName", info.InterfaceName());
  WriteMember(json, "methodName", info.MethodName());
}

void from_json(const core::Json& json, RpcMethodInformation& info) {
  std::string interface_name;
  std::string method_name;
  ReadMember(json, "interfaceName", interface_name);
  ReadMember(json, "methodName", method_name);
  info = RpcMethodInformation(std::move(interface_name), std::move(method_name));
}

}  // namespace bc::backend
