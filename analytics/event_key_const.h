/*
 * Holds the texts that name event fields, the message kind and the built-in events, so that code
 * writing an event and code reading it can share one spelling. The constants are inline, so
 * including this header from many sources still gives one definition of each.
 */
#pragma once

#include <string_view>

namespace bc::analytics {

// Keys of the event record and of its parameter and trace entries.
namespace EventKeyConst {
// The constant's name is free to change, but its text is data: records already written under the
// old text would no longer match.
inline constexpr char Message[] = "message";
inline constexpr char EventName[] = "event_name";
inline constexpr char GameId[] = "game_id";
inline constexpr char Env[] = "env";
inline constexpr char EventType[] = "event_type";
inline constexpr char LogApiVer[] = "log_api_ver";
inline constexpr char UserId[] = "user_id";
inline constexpr char Country[] = "country";
inline constexpr char Version[] = "version";
inline constexpr char Os[] = "os";
inline constexpr char Time[] = "time";
inline constexpr char Uuid[] = "uuid";
inline constexpr char SessionId[] = "session_id";
inline constexpr char SessionTime[] = "session_time";
inline constexpr char Device[] = "device";
inline constexpr char Params[] = "params";
inline constexpr char Values[] = "values";
inline constexpr char Name[] = "name";
inline constexpr char Value[] = "value";
inline constexpr char Label[] = "label";
inline constexpr char Id[] = "id";
inline constexpr char Type[] = "type";
inline constexpr char Before[] = "before";
inline constexpr char After[] = "after";
// The two parameters the client appends to every event.
inline constexpr char NetworkStatus[] = "network_status";
inline constexpr char EventSequence[] = "event_sequence";
}  // namespace EventKeyConst

namespace EventMsgConst {
inline constexpr char GameEvent[] = "GAME_EVENT";
}  // namespace EventMsgConst

namespace EventNameConst {
// Passed as the event name by SendItemTraceEvent, which otherwise takes the same path as a plain
// game event.
inline constexpr char ItemTrace[] = "item_trace";
// The session names are sent by the client's own session handlers, subject to the auto-track
// options.
inline constexpr char SessionStart[] = "session_start";
inline constexpr char SessionPause[] = "session_pause";
inline constexpr char SessionResume[] = "session_resume";
inline constexpr char SessionEnd[] = "session_end";
}  // namespace EventNameConst

}  // namespace bc::analytics
