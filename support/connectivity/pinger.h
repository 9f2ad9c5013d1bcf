#pragma once

#include <memory>
#include <string>

namespace bc::support::connectivity {

// One echo in flight: done once answered or given up; Time is the reply time
// in whole milliseconds, -1 until an answer came.
class IPing {
 public:
  virtual ~IPing() = default;
  virtual bool IsDone() const = 0;
  virtual int Time() const = 0;
};

class IPinger {
 public:
  virtual ~IPinger() = default;
  // May raise when the echo cannot be made.
  virtual std::unique_ptr<IPing> StartPing(const std::string& ip) = 0;
};

// The engine's ICMP echo.
class EnginePinger : public IPinger {
 public:
  std::unique_ptr<IPing> StartPing(const std::string& ip) override;
};

}  // namespace bc::support::connectivity
