/*
 * Appends each sound operation to a static list and mirrors it as a line in the engine journal.
 * The list also keeps frame and volume, which the journal's text leaves out.
 */
#include "platform/engine/audio/audio_journal.h"

#include <string>

#include "platform/core/statics.h"
#include "platform/engine/engine.h"
#include "platform/engine/journal/journal.h"

namespace bc::engine {
namespace {

std::vector<AudioJournal::Entry>& AudioEntries() {
  static std::vector<AudioJournal::Entry> entries;
  return entries;
}

// What one client played.
const core::StaticReset reset_entries{"engine.AudioJournal", [] { AudioEntries().clear(); },
                                      core::MovesState(AudioEntries)};

}  // namespace

void AudioJournal::Record(std::string_view source, std::string_view operation, std::string_view clip,
                          float volume) {
  const Engine* engine = Engine::Current();
  // Frame 0 stands in when no engine is current, so recording works without one.
  const std::int64_t frame = engine != nullptr ? engine->Time().FrameCount() : 0;
  AudioEntries().push_back({frame, std::string(source), std::string(operation), std::string(clip), volume});
  std::string detail(operation);
  // Playing a clip named "click" gives "Play click"; without a clip the line is just "Play".
  if (!clip.empty()) detail.append(" ").append(clip);
  Journal::Current().Write("sound", source, detail);
}

const std::vector<AudioJournal::Entry>& AudioJournal::Entries() { return AudioEntries(); }

// Empties this list only; the lines already sent to the engine journal stay there.
void AudioJournal::Clear() { AudioEntries().clear(); }

}  // namespace bc::engine
