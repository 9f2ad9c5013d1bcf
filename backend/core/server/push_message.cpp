#include "backend/core/server/push_message.h"

#include "platform/core/json.h"

namespace bc::backend {

std::string Factory::FcmFormat(const PushMessage& message) {
  core::Json notification = core::Json::object();
  notification["title"] = message.notification.title;
  notification["body"] = message.notification.body;
  core::Json data = core::Json::object();
  for (const auto& [key, value] : message.data) data[key] = value;
  core::Json body = core::Json::object();
  body["token"] = message.token;
  body["notification"] = std::move(notification);
  body["data"] = std::move(data);
  core::Json envelope = core::Json::object();
  envelope["message"] = std::move(body);
  return envelope.dump();
}

}  // namespace bc::backend
