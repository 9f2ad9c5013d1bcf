#include "battle/ui/battle_alerts.h"

namespace bc::battle {

async::Task<void> BaseAlert::ShowAlert() { co_return; }

}  // namespace bc::battle
