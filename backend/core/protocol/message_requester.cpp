#include "backend/core/protocol/message_requester.h"

namespace bc::backend {

void IMessageRequester::ThrowUnreadableReply(const RpcMethodInformation& info) {
  std::string message = "The reply of ";
  message += info.ToString();
  message += " is not JSON.";
  throw core::FormatException(message);
}

}  // namespace bc::backend
