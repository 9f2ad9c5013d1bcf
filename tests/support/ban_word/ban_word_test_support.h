#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/core/errors.h"
#include "support/ban_word/ban_word_processor.h"
#include "support/ban_word/binary_convert.h"
#include "tests/platform/engine/temp_folder.h"
#include "testsupport/http_test_server.h"
#include "testsupport/main_thread_pump.h"

namespace bc::support::ban_word::testing {

// Runs the main thread's queue until the task ends; the cache's file work and
// the loopback server get a bounded real-time wait.
template <typename T>
void RunUntilDone(const async::Task<T>& task) {
  ASSERT_TRUE(testsupport::PumpMainThreadUntilComplete(task)) << "the task did not end within the bounded wait";
}

// "Type: message" of the error a task ended with; "" when it did not fail.
template <typename T>
std::string FailureOf(const async::Task<T>& task) {
  if (!task.IsCompleted() || !task.Error()) return "";
  try {
    std::rethrow_exception(task.Error());
  } catch (const std::exception& e) {
    return std::string(core::ExceptionTypeName(e)) + ": " + e.what();
  }
  return "unknown error";
}

// The ban-word endpoint answers every request with this status and body.
inline void Answer(testsupport::HttpTestServer& server, int status, std::string body) {
  server.On("GET", "/banwords", [status, body = std::move(body)](const net::ListenerRequest&) {
    net::ListenerResponse response;
    response.status = status;
    response.body = body;
    response.content_type = "application/octet-stream";
    return response;
  });
}

inline void AnswerGzip(testsupport::HttpTestServer& server, const Bytes& content) {
  const Bytes gzip = BinUtils::Compress(content);
  Answer(server, 200, std::string(gzip.begin(), gzip.end()));
}

// "GET /banwords?hash=..." for every request the server received.
inline std::vector<std::string> Targets(const testsupport::HttpTestServer& server) {
  std::vector<std::string> targets;
  for (const auto& request : server.Requests()) targets.push_back(request.method + " " + request.target);
  return targets;
}

inline Bytes Body(const std::vector<std::u16string>& denied, const std::vector<std::u16string>& allowed) {
  return BinaryConvert::Serialize(AhoCorasick(BanWordProcessor::CharComparer(), denied),
                                  AhoCorasick(BanWordProcessor::CharComparer(), allowed));
}

using TemporaryDirectory = engine::testing_support::TempFolder;

}  // namespace bc::support::ban_word::testing
