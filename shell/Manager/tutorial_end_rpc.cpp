/*
 * Supplies the tutorial-end call that answers when no other is set: both variants return -1
 * without awaiting anything or calling the exception callback. Get and Set go straight to one
 * PortSlot, which pairs the interface with this default.
 */
#include "shell/Manager/tutorial_end_rpc.h"

#include <utility>

#include "shell/System/port_slot.h"

namespace bc::shell {
namespace {

class NoTutorialEndRpc : public ITutorialEndRpc {
 public:
  async::Task<TutorialEndResponse> Start_Noloading(TutorialEndRequest, ExceptionCallback) override {
    co_return TutorialEndResponse(-1);
  }
  async::Task<TutorialEndResponse> Start(TutorialEndRequest, ExceptionCallback) override {
    co_return TutorialEndResponse(-1);
  }
};

using Slot = PortSlot<ITutorialEndRpc, NoTutorialEndRpc>;

}  // namespace

std::shared_ptr<ITutorialEndRpc> TutorialEndRpcPort::Get() { return Slot::Get(); }
void TutorialEndRpcPort::Set(std::shared_ptr<ITutorialEndRpc> rpc) { Slot::Set(std::move(rpc)); }

}  // namespace bc::shell
