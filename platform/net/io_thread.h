#pragma once

#include <boost/asio/io_context.hpp>

#include <memory>
#include <thread>

namespace bc::net {

// One thread that runs an io_context until the object is destroyed. The
// process shares one for the engine's network traffic; test servers own theirs.
class IoThread {
 public:
  IoThread();
  ~IoThread();
  IoThread(const IoThread&) = delete;
  IoThread& operator=(const IoThread&) = delete;

  boost::asio::io_context& Context() { return context_; }
  bool IsCurrentThread() const { return std::this_thread::get_id() == thread_.get_id(); }

  // Lets the queued and running operations finish (closed sockets complete at
  // once), then ends the thread. Must not be called from the thread itself.
  void Drain();

  // The network I/O thread of the process, started on first use.
  static IoThread& Shared();

 private:
  boost::asio::io_context context_;
  std::unique_ptr<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
  std::thread thread_;
};

}  // namespace bc::net
