/*
 * Adapts the engine's ping to the IPing interface; the caller of StartPing solely owns the result,
 * and destroying it also destroys the engine ping inside.
 */
#include "support/connectivity/pinger.h"

#include "platform/engine/ping.h"

namespace bc::support::connectivity {
namespace {

class EnginePing : public IPing {
 public:
  explicit EnginePing(const std::string& ip) : ping_(ip) {}
  bool IsDone() const override { return ping_.IsDone(); }
  int Time() const override { return ping_.Time(); }

 private:
  engine::Ping ping_;
};

}  // namespace

std::unique_ptr<IPing> EnginePinger::StartPing(const std::string& ip) { return std::make_unique<EnginePing>(ip); }

}  // namespace bc::support::connectivity
