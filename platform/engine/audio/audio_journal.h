#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bc::engine {

// What audio sources were told to do: headless there is nothing to hear, so
// this record is what shows the sound that would be heard. Each entry also
// goes to the engine journal as a "sound" line: "<operation> [clip]".
// Main thread.
class AudioJournal {
 public:
  struct Entry {
    std::int64_t frame = 0;
    std::string source;     // the source's object name
    std::string operation;  // "Play", "PlayOneShot", "Stop", "Pause", "UnPause"
    std::string clip;       // empty when the source has no clip
    float volume = 0;

    bool operator==(const Entry&) const = default;
  };

  static void Record(std::string_view source, std::string_view operation, std::string_view clip, float volume);
  static const std::vector<Entry>& Entries();
  static void Clear();
};

}  // namespace bc::engine
