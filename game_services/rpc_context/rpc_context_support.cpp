/*
 * Gives RPC callers their way into the backend client and the loading popup through the manager
 * root. The failure helpers throw InvalidOperationException with the contract's name in the text,
 * and the popup helpers do nothing when the root or its popup manager is absent.
 */
#include "game_services/rpc_context/rpc_context_support.h"

#include "platform/core/errors.h"
#include "shell/UI/Popup/loading_popup.h"

namespace bc::game_services::rpc_context_support {

backend::IRpcGetter& RpcGetterFor(std::string_view contract) {
  shell::Managers* root = shell::Managers::I();
  // A missing root and a root without an account both end as null here, so one exception covers
  // the two cases.
  shell::IAccountManager* account = root != nullptr ? root->acc() : nullptr;
  if (account == nullptr) {
    throw core::InvalidOperationException("No backend account to send " + std::string(contract) + " through.");
  }
  return account->RpcGetter();
}

void ThrowNoSender(std::string_view contract) {
  throw core::InvalidOperationException("The backend client has no sender of " + std::string(contract) + ".");
}

void ThrowAbsentResponse(std::string_view contract) {
  throw core::InvalidOperationException("The call " + std::string(contract) + " answered no response.");
}

void ShowLoading() {
  shell::Managers* root = shell::Managers::I();
  if (root != nullptr && root->popup != nullptr) root->popup->ShowPopup<shell::LoadingPopup>();
}

void HideLoading() {
  shell::Managers* root = shell::Managers::I();
  if (root != nullptr && root->popup != nullptr) root->popup->HidePopup<shell::LoadingPopup>();
}

}  // namespace bc::game_services::rpc_context_support
