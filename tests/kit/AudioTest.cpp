/*
 * Puts speakers and a music button straight on the stage, without opening a game, and checks when
 * they start, stop and react to taps. `heard()` hands over what has started since its last call,
 * and `sounding()` tells what is playing now. A speaker ignores taps while it is speaking, so the
 * tests let the clock run on between taps that are meant to count.
 */
#include <gmock/gmock.h>

#include "kit/frame/GameFrame.h"
#include "tests/support/TestApp.h"

namespace pebblewick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Form = cAudioComp::Form;

class KitAudio : public testing::Test, public TestRuntime {
 protected:
  cAudioComp& addSpeaker(Form form) {
    cAudioComp& speaker = stage.add(scene.make<cAudioComp>(form), {100, 100});
    speaker.music = scene.sound("cNumber1");
    return speaker;
  }

  Scene scene{runtime, "menu"};
};

TEST_F(KitAudio, TheSpeakerIsDeafUntilItsWholeChainHasEnded) {
  cAudioComp& speaker = addSpeaker(Form::cAudioComp);
  speaker.nextAudio = scene.sound("cNumber2");
  tap(speaker);
  runUntil([this] { return sounding().contains("cNumber2"); });
  tap(speaker);
  EXPECT_THAT(heard(), ElementsAre("cNumber1", "cNumber2"));
  run(3s);
  tap(speaker);
  speaker.stopMusic();
  run(3s);
  tap(speaker);
  EXPECT_THAT(heard(), ElementsAre("cNumber1")) << "a voice that was cut off brings no taps back";
}

TEST_F(KitAudio, TheSpeakerIsSilentOffTheStageAndInTheBackground) {
  cAudioComp& speaker = addSpeaker(Form::cAudioBtn);
  // At this frame rate, the one for the background, the call must make no sound. The rate is put
  // back so that the next call tests the missing stage alone.
  runtime.scheduler.frameRate = 1;
  speaker.playMusic();
  runtime.scheduler.frameRate = 30;
  speaker.remove();
  speaker.playMusic();
  EXPECT_THAT(heard(), IsEmpty());

  // A hidden speaker still plays as long as it is on the stage. It shows frame 2 while it speaks
  // and frame 1 afterwards.
  stage.add(speaker).visible = false;
  speaker.playMusic();
  EXPECT_EQ(speaker.currentFrame(), 2);
  run(3s);
  EXPECT_EQ(speaker.currentFrame(), 1);
}

TEST_F(KitAudio, StoppingTheVoiceSparesLoopsAndJinglesUnlessTheyTakeItsPlace) {
  cAudioComp& speaker = addSpeaker(Form::cAudio);
  speaker.bgMusic = {scene.sound("cNumber7"), 0.3};
  speaker.playBgMusic();
  // The second call must not start another loop, since one left over would still be sounding after
  // `stopBgMusic`.
  speaker.playBgMusic();
  speaker.playMusic();
  speaker.playRight();
  speaker.stopMusic();
  EXPECT_THAT(sounding(), ElementsAre("cNumber7", "cRightMusic"));
  speaker.stopBgMusic();
  run(3s);

  speaker.jinglesOnVoiceChannel = true;
  speaker.playMusic();
  speaker.playWrong();
  EXPECT_THAT(sounding(), ElementsAre("cNumber1", "cWrongMusic"));
  speaker.stopMusic();
  EXPECT_THAT(sounding(), IsEmpty()) << "the voice goes with the jingle that took its place";
}

TEST_F(KitAudio, OnlyPopTheBalloonsSpeakerHasNoHitAreaBeyondItsRoundArt) {
  for (const std::string library : {"Add2", "Add4", "Shapes1", "Shapes2", "Shapes3"}) {
    Scene game(runtime, library);
    cAudioComp& speaker = stage.add(game.make<cAudioComp>(Form::cAudio), {100, 100});
    speaker.music = game.sound(library == "Add4" ? "cAudio4" : "cAudio1");
    const Rect box = speaker.stageBounds();
    tap({box.x + 1, box.y + 1});
    EXPECT_EQ(heard().size(), library == "Add2" ? 0 : 1) << library;
    // Lets a voice started from the corner come to its end, or the speaker would ignore the tap on
    // its centre.
    run(5s);
    tap(box.centre());
    EXPECT_EQ(heard().size(), 1) << library;
    speaker.remove();
    run(5s);
  }
}

TEST_F(KitAudio, AMutedSongStaysMutedAndResumesWhereItStopped) {
  cMusic& toggle = stage.add(scene.make<cMusic>("cNumber117"), {100, 100});
  run(300ms);
  // The song started when the clock stood at 0, so the time now is also the place reached in the
  // song, 300 ms.
  const Duration mutedAt = now();
  tap(toggle);
  run(1s);
  toggle.stopMusic();
  toggle.playMusic();
  EXPECT_THAT(sounding(), IsEmpty());
  tap(toggle);
  toggle.playMusic();
  ASSERT_EQ(mixer.playing.size(), 1);
  EXPECT_EQ(mixer.playing.begin()->second.request.from, mutedAt);
  EXPECT_EQ(mixer.playing.begin()->second.request.volume, 0.1);
}

TEST_F(KitAudio, FeedbackVoicesComeByChanceAndByTurns) {
  struct Silent : Game {
    using Game::Game;
    void init() override {}
  } game({runtime, "menu"});
  game.wellDone = scene.sound("cWellDone");
  game.youAreRight = scene.sound("cYouAreRight");
  game.tryAgain = scene.sound("cTry");
  game.wrongAnswer = scene.sound("cWrongAnswer");
  Feedback feedback(game);

  // Each call uses one number. For a right answer 0.19, 0 and 0.1 bring a voice and 0.2 does not,
  // while for a wrong one 0.61 and both 0.9 do and 0.6 does not. The two voices of each kind take
  // turns, and a silent call does not use up a turn.
  random.script = {0.19, 0.2, 0, 0.1, 0.6, 0.61, 0.9, 0.9};
  for (int i = 0; i < 4; ++i) feedback.rightVoice();
  for (int i = 0; i < 4; ++i) feedback.wrongVoice();
  EXPECT_THAT(heard(), ElementsAre("cWellDone", "cYouAreRight", "cWellDone", "cTry", "cWrongAnswer",
                                   "cTry"));
}

}  // namespace
}  // namespace pebblewick
