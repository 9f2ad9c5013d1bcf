#pragma once

namespace bc::support {

// Process-wide switches of the log package; both start off.
class LogUtil {
 public:
  // Rich lines: colours, links and the caller's location. Off, lines are plain text.
  static bool IsFormattingEnabled();
  static void SetFormattingEnabled(bool enabled);

  // Makes VLogException report a shortened stack trace.
  static bool IsStackTraceSkipFramesEnabled();
  static void SetStackTraceSkipFramesEnabled(bool enabled);
};

}  // namespace bc::support
