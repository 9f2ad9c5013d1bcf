#include "platform/net/io_thread.h"

#include <openssl/ssl.h>

namespace bc::net {

IoThread::IoThread()
    : work_(std::make_unique<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>(
          context_.get_executor())),
      thread_([this] {
        // A handler that throws must not end the thread every request rides on.
        for (;;) {
          try {
            context_.run();
            return;
          } catch (...) {
          }
        }
      }) {}

void IoThread::Drain() {
  work_.reset();
  if (thread_.joinable()) thread_.join();
}

IoThread::~IoThread() {
  work_.reset();
  context_.stop();
  if (thread_.joinable()) thread_.join();
}

IoThread& IoThread::Shared() {
  // OpenSSL registers its exit-time cleanup when first initialised; doing that
  // first makes the cleanup run after this thread ends, so the thread's own
  // OpenSSL state is released with it.
  static const bool tls_ready = OPENSSL_init_ssl(0, nullptr) == 1;
  (void)tls_ready;
  static IoThread shared;
  return shared;
}

}  // namespace bc::net
