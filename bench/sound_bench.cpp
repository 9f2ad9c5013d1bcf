// 10,000 effect requests over 50 clips through the sound manager while 30
// of the clips have an open delay window, against the least any player
// must do per request: find the clip by name in a hash map and scan ten
// sources for a free one.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/ratio_report.h"
#include "data/tables/game_data_center.h"
#include "data/tables/rows/misc_rows.h"
#include "data/tables/table_loader.h"
#include "platform/async/manual_clock.h"
#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/engine.h"
#include "platform/engine/frame_stepper.h"
#include "platform/engine/scene/scene.h"
#include "platform/engine/scene/scene_hooks.h"
#include "platform/engine/scene/scene_manager.h"
#include "shell/Manager/sound_manager.h"

namespace {

using namespace bc;

constexpr int kClips = 50;
constexpr int kWindows = 30;
// A multiple of kClips, so the clips are asked for equally often: 10,000 / 50 = 200 times each per
// iteration. The first 30 clips therefore take 6,000 of the requests, and the other 4,000 name
// clips without a long window.
constexpr int kCalls = 10000;
constexpr int kSources = 10;

std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kClips; ++i) names.push_back(fmt::format("ingame_effect_{}", i));
  return names;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->SetName(name);
  clip->length = 1;
  return clip;
}

// A started sound manager whose first kWindows clips hold windows that stay open.
struct World {
  // Declared before the engine, which holds its raw pointer: members are destroyed in reverse
  // order, so the engine goes first.
  std::shared_ptr<async::ManualClock> clock = std::make_shared<async::ManualClock>();
  std::unique_ptr<engine::Engine> engine;
  // Not owned: the component belongs to the game object created in the scene.
  shell::SoundManager* sound = nullptr;
  std::vector<std::string> names = ClipNames();

  World() {
    async::TimerService::SetDefault(clock);
    engine = std::make_unique<engine::Engine>(engine::Engine::Options{clock.get()});
    engine::InstallSceneHooks(*engine);
    auto rows = std::make_shared<std::vector<data::SoundTable>>();
    for (int i = 0; i < kClips; ++i) {
      data::SoundTable row;
      // Ids start at 1 and names at index 0, so "ingame_effect_0" has Id 1. The StringId must
      // equal the clip name, since that name is what PlayEffect is called with.
      row.Id = i + 1;
      row.StringId = names[static_cast<std::size_t>(i)];
      row.IsSoundDelay = i < kWindows;
      row.DelayTime = i < kWindows ? 1e6f : 0;
      rows->push_back(row);
    }
    auto center = std::make_shared<data::GameDataCenter>();
    center->SoundTable = data::DataContainer<data::SoundTable>(rows);
    // The rows are in place before the manager is created and initialized.
    data::TableLoader::SetGameDataCenter(center);

    auto& scene = engine::SceneManager::CreateScene("Bench");
    sound = &scene.CreateGameObject("Sound").AddComponent<shell::SoundManager>();
    // Held in a local so that the result lives while 62 frames (62 / 60, a little over one second)
    // are stepped.
    auto init = sound->OnInitialize();
    engine::FrameStepper(*engine, 1.0 / 60, clock.get()).RunFrames(62);
    for (const auto& name : names) sound->AddAudioClip(Clip(name));
    // One request per name opens that clip's window. The front source is stopped after each
    // request, so it does not stay busy for the next one.
    for (int i = 0; i < kWindows; ++i) {
      sound->PlayEffect(names[static_cast<std::size_t>(i)]);
      sound->_listSfxSource.front()->Stop();
    }
    Reset();
  }

  // Back to the 30 long windows and idle sources: the short windows close in
  // a few frames.
  void Reset() {
    for (auto* source : sound->_listSfxSource) source->Stop();
    // Five frames are about 0.083 seconds, far too little to end a window of 1e6. Clearing the
    // journal afterwards keeps the entries of one iteration from piling up in the next.
    engine::FrameStepper(*engine, 1.0 / 60, clock.get()).RunFrames(5);
    engine::AudioJournal::Clear();
  }
};

void PlayEffect_Subject(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    state.PauseTiming();
    // Untimed, so each iteration starts with idle sources and only the long windows open. No frame
    // is stepped during the requests that follow.
    world.Reset();
    state.ResumeTiming();
    for (int i = 0; i < kCalls; ++i) world.sound->PlayEffect(world.names[static_cast<std::size_t>(i % kClips)]);
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
}

void PlayEffect_Reference(benchmark::State& state) {
  World world;
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> clips;
  for (const auto& name : world.names) clips.emplace(name, Clip(name));
  // Copies the first ten pointers of the manager's own list, which must hold at least kSources
  // entries by now.
  const std::vector<engine::AudioSource*> sources(world.sound->_listSfxSource.begin(),
                                                  world.sound->_listSfxSource.begin() + kSources);
  // Every source busy, so each request scans all ten.
  for (auto* source : sources) {
    // The clip is set before Play, and nothing below steps a frame.
    source->clip = Clip("busy");
    source->Play();
  }
  for (auto _ : state) {
    for (int i = 0; i < kCalls; ++i) {
      const auto found = clips.find(world.names[static_cast<std::size_t>(i % kClips)]);
      engine::AudioSource* idle = nullptr;
      for (auto* source : sources) {
        if (!source->isPlaying()) {
          idle = source;
          break;
        }
      }
      // Without these two uses the compiler could drop the lookup and the scan, whose results are
      // not needed otherwise.
      benchmark::DoNotOptimize(found);
      benchmark::DoNotOptimize(idle);
    }
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
}

// The part before the slash pairs the two benchmarks and is the key given to RunWithRatios, so a
// rename has to touch all three places.
BENCHMARK(PlayEffect_Subject)->Name("PlayEffect/Subject")->Unit(benchmark::kMicrosecond);
BENCHMARK(PlayEffect_Reference)->Name("PlayEffect/Reference")->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bc::bench::RunWithRatios(argc, argv, {}, {{"PlayEffect", 3}}); }
