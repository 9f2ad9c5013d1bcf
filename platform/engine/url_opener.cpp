/*
 * Records opened addresses in a journal and passes them to an optional handler; journal and
 * handler share one state object, which a registered reset replaces with an empty one.
 */
#include "platform/engine/url_opener.h"

#include "platform/core/statics.h"

namespace bc::engine {
namespace {

struct Opener {
  std::vector<std::string> journal;
  std::function<void(const std::string&)> handler;
};

Opener& State() {
  static Opener opener;
  return opener;
}

core::StaticReset reset_opener{"engine.OpenURL", [] { State() = Opener{}; }};

}  // namespace

void OpenURL(const std::string& url) {
  // The entry is written before the handler runs, so it remains even if the handler throws.
  State().journal.push_back(url);
  if (State().handler) State().handler(url);
}

const std::vector<std::string>& OpenedUrls() { return State().journal; }

void SetUrlHandler(std::function<void(const std::string&)> handler) { State().handler = std::move(handler); }

}  // namespace bc::engine
