#pragma once

#include <string_view>

#include "platform/async/task.h"

// The reactions the error presenter shares between its tables.
namespace bc::shell::error_reactions {

// The key's text as a toast; answers false, as a toast asks nothing.
bool Toast(std::string_view key);
// The key's text in the system popup titled "System", answering whether the
// player confirmed; a `cancelKey` adds the second button with its text.
async::Task<bool> Popup(std::string_view key, std::string_view cancelKey = {});
// Back to the title behind the loading view, not awaited: the caller's own
// objects may go with the old scene.
void MoveToTitle();
// The popup, then the move once the player answered (whatever the answer).
async::Task<void> PopupThenTitle(std::string_view key);
// The loading popup while the backend connection tries again.
void ShowLoading();
void HideLoading();

}  // namespace bc::shell::error_reactions
