/*
 * Runs tweens and sounds for a few frames and compares the journal lines they leave. A line holds
 * the frame number, the channel, the target and the operation, and LinesOf picks out one channel.
 * The frame numbers are part of the expectation, so the tests pin down when something happens as
 * well as what.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/audio_journal.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/journal/journal.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/camera.h"
#include "tests/platform/engine/tween/tween_fixture.h"

namespace bc::engine {
namespace {

using Lines = std::vector<std::string>;

// Frames of a quarter second, so delays and durations land on frame edges.
class JournalWritersTest : public tween::TweenFixture {
 protected:
  void Quarters(int frames) { RunFrames(frames, 0.25); }

  GameObject& root = scene.CreateGameObject("root");
  GameObject& box = root.AddChild("box");
};

TEST_F(JournalWritersTest, ATweenJournalsEachStartAndCompletionWithItsTarget) {
  // The delay uses up frame 1, where the start is journaled; the half second then takes frames 2
  // and 3, so completion falls in frame 3.
  const auto move = tween::MoveTo(box, {3, -4, 0}, 0.5);
  move->SetDelay(0.25);
  auto& camera = root.AddChild("eye").AddComponent<Camera>();
  // With no duration the tween starts and completes within the same frame.
  tween::OrthoSizeTo(camera, 2.5f, 0);
  float value = 0;
  // This tween works through a getter and setter and has no object, so its target is written as
  // "-". The lambdas hold value by reference, so it must outlive the frames run below.
  tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1, 0.25);
  Quarters(3);
  // Restart goes through the delay again: the start falls in frame 4 and completion in frame 6,
  // the same spacing as the first run.
  move->Restart();
  Quarters(3);
  EXPECT_EQ(engine.GetJournal().LinesOf("tween"), (Lines{
                                                      "1 tween root/box Start MoveTo 3.0000,-4.0000,0.0000 over 0.5000",
                                                      "1 tween root/eye Start OrthoSizeTo 2.5000 over 0.0000",
                                                      "1 tween root/eye Complete OrthoSizeTo 2.5000",
                                                      "1 tween - Start To 1.0000 over 0.2500",
                                                      "1 tween - Complete To 1.0000",
                                                      "3 tween root/box Complete MoveTo 3.0000,-4.0000,0.0000",
                                                      "4 tween root/box Start MoveTo 3.0000,-4.0000,0.0000 over 0.5000",
                                                      "6 tween root/box Complete MoveTo 3.0000,-4.0000,0.0000",
                                                  }));
}

TEST_F(JournalWritersTest, AKilledTweenNeverJournalsACompletion) {
  const auto scale = tween::ScaleTo(box, {2, 2, 2}, 0.5);
  Quarters(1);
  // Killed halfway, after 0.25 of 0.5 seconds. The two frames that follow would be enough to
  // complete it, so the missing line is down to the kill.
  scale->Kill();
  Quarters(2);
  EXPECT_EQ(engine.GetJournal().LinesOf("tween"),
            (Lines{"1 tween root/box Start ScaleTo 2.0000,2.0000,2.0000 over 0.5000"}));
}

TEST_F(JournalWritersTest, ASoundJournalsItsOperationAndClip) {
  auto clip = std::make_shared<AudioClip>();
  clip->SetName("hit");
  clip->length = 1;
  auto& source = box.AddComponent<AudioSource>();
  // Turned off so that the journal holds just the explicit calls made here.
  source.playOnAwake = false;
  source.PlayOneShot(clip);
  Quarters(1);
  source.Stop();
  // PlayOneShot comes before any frame has run and is stamped 0. Sounds name their object alone,
  // "box", where tweens write the path "root/box".
  EXPECT_EQ(engine.GetJournal().LinesOf("sound"), (Lines{"0 sound box PlayOneShot hit", "1 sound box Stop"}));
  AudioJournal::Clear();
}

}  // namespace
}  // namespace bc::engine
