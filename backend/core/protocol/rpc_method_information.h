#pragma once

#include <memory>
#include <string>

#include "platform/core/json.h"

namespace bc::backend {

// The route key of one remote call: the contract's interface name and the
// operation. Its text "interface/method" is interned, so equal routes share
// one string (the server's route table and log lines key on it).
class RpcMethodInformation {
 public:
  RpcMethodInformation();
  RpcMethodInformation(std::string interface_name, std::string method_name);

  const std::string& InterfaceName() const { return interface_name_; }
  const std::string& MethodName() const { return method_name_; }
  const std::string& ToString() const { return *text_; }

  friend bool operator==(const RpcMethodInformation& a, const RpcMethodInformation& b) {
    return a.interface_name_ == b.interface_name_ && a.method_name_ == b.method_name_;
  }

 private:
  std::string interface_name_;
  std::string method_name_;
  std::shared_ptr<const std::string> text_;
};

// {"interfaceName": ..., "methodName": ...}; a missing or unfit name reads empty.
void to_json(core::Json& json, const RpcMethodInformation& info);
void from_json(const core::Json& json, RpcMethodInformation& info);

}  // namespace bc::backend
