#pragma once

#include <array>

#include "data/tables/behaviour_singleton.h"
#include "platform/async/task.h"
#include "shell/Manager/base_manager.h"
#include "shell/Manager/manager_ports.h"
#include "shell/Manager/popup_manager.h"
#include "shell/Manager/scatter_manager.h"
#include "shell/Manager/toast_manager.h"

namespace bc::shell {

// The one root of the client's managers, kept across scene changes. Each
// field is the manager component of that kind on the root's own object,
// bound when the root is created.
class Managers : public data::BehaviourSingleton<Managers> {
 public:
  static constexpr std::string_view kTemplatePath = "Prefab/Managers";

  PopupManager* popup = nullptr;
  ToastManager* toast = nullptr;
  BaseManager* nimbrel = nullptr;
  BaseManager* login = nullptr;
  BaseManager* join = nullptr;
  BaseManager* sound = nullptr;
  IDataManager* data = nullptr;
  ScatterManager* scatter = nullptr;
  IShopManager* shop = nullptr;
  IAdPlayManager* ad = nullptr;
  IUserManager* user = nullptr;
  IEventLogManager* eventLog = nullptr;

  void Awake() override;

  // The backend account, held by the backend manager; none until it provides one.
  IAccountManager* acc() const;

  // Start and stop the managers one after the other, in the same order both
  // times; the first failure ends the sequence and reaches the awaiter. A
  // missing manager is an InvalidOperationException before any starts.
  async::Task<void> OnInitManager();
  async::Task<void> OnDisposeManager();

 private:
  std::array<BaseManager*, 12> InOrder() const;
};

}  // namespace bc::shell
