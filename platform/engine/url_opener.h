#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bc::engine {

// Hands an address to the system's handler for it. The headless client has
// no browser: the address is kept in a journal and passed to the installed
// handler, if any. Main thread only.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedUrls();
void SetUrlHandler(std::function<void(const std::string&)> handler);

}  // namespace bc::engine
