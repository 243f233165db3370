// The player, the song picker and the home screen, on stand-in scene files
// for the animals, each song 10 s long. The moose's scene file is missing and
// the gorilla's is broken: their songs play over the plain background.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "../app/app_harness.h"
#include "../scenes/scene_file_writer.h"
#include "app/lullabo_doc.h"
#include "lyrics/lyric_script.h"
#include "platform/debug.h"

namespace lullabo {
namespace {

constexpr double kSongMs = 10'000;

// Runs the app on the harness's virtual clock, from the home screen on. Tests drive it by taps or
// by calling its handlers, then read its state, the captured debug lines, the recorded plays and
// the analytics events.
class PlayerTest : public ::testing::Test, protected test::AppHarness {
 protected:
  LocalAnalytics analytics;
  Reporting reporting{analytics};
  // Declared after the reporting it refers to, so it is destroyed first.
  std::unique_ptr<LullaboDocClassAndroid> app;
  DebugCapture debug;

  // Scene files, song lengths and lyric scripts are in place before the app is made, and the
  // controllers' factory is set before the first song can be entered.
  void SetUp() override {
    add_gate_and_help_symbols();
    for (const char* key : kSongList) {
      const std::string k = key;
      const std::string containers[3] = {k + "_1", k + "_2", k + "_3"};
      const std::vector<test::FileChild> kids[3] = {{{"hero", 24}}, {{"hero", 24}}, {{"hero", 24}}};
      if (k != "moose") test::write_scene_file(scene_dir, k, containers, kids);
      // Must follow the write above: it replaces the gorilla's whole file by JSON that breaks off
      // after an opening brace.
      if (k == "gorilla") std::ofstream(scene_dir / "gorilla.scene.json") << R"({"lullabo-scene": 1, "symbols": {)";
      // This entry is what makes a song exist. Tests erase it to have the song missing.
      lengths[song_file(k)] = kSongMs;
      files[lyric_script_file(k)] = "1$2$la$";
    }
    app = std::make_unique<LullaboDocClassAndroid>(platform, reporting);
    app->player().set_controller_factory([](std::string_view key, Platform& p) {
      const std::string k(key);
      AnimalDef def{.key = k};
      for (int n = 0; n < 3; ++n)
        def.scenes[n] = {
            .container = k + "_" + std::to_string(n + 1), .layout = fill(1, 1), .taps = {{.child = "hero"}}};
      def.scenes[0].advance_tick = 4;
      def.scenes[1].advance_tick = 8;
      return std::make_unique<SceneController>(p, def);
    });
    // Frame 2 is the home screen, where every test here begins.
    run_until([&] { return app->timeline().current_frame() == 2; });
  }

  PlayerController& player() { return app->player(); }
  SongPicker& picker() { return *player().picker(); }

  // Needs the home screen to be showing. The tick after the tap lets the load finish, so the song
  // is normally bound on return.
  void enter(const std::string& key) {
    DisplayObject* button = app->home().animalBtn->as_container()->child_by_name(key);
    tap(centre_of(*button));
    run_tick();
  }
  // An empty name stands for no bound song, so tests can compare it without a null check.
  std::string bound_key() { return player().bound() ? player().bound()->key() : ""; }
  // Counts lines equal to `line` as a whole, not lines that contain it.
  int count(const std::string& line) { return int(std::ranges::count(debug.lines(), line)); }
  void tap_entry(const std::string& key) { tap(centre_of(*picker().animals->as_container()->child_by_name(key))); }
  bool good_night() const {
    return app->timeline().current_scene() == kSceneMain && app->timeline().current_frame() == kFrameGoodNight;
  }
  // Types the sum as two digits, so it must stay below 100, and a sum of 7 is typed 0, 7. The
  // buttons run 1 to 9 and then 0: for 15, digit 1 is button (1 + 9) % 10 = 0 and digit 5 is
  // button 4, while digit 0 is button 9. A wrong answer is one too high.
  void answer_gate(bool right) {
    ParentalGate& g = app->gate();
    const int sum = right ? g.firstNO + g.secondNO : g.firstNO + g.secondNO + 1;
    for (int digit : {sum / 10, sum % 10}) tap(centre_of(*g.btnArray[(digit + 9) % 10]));
    tap(centre_of(*g.btnok));
  }
  // The last child is drawn on top. With 5 children, top() is child 4 and top(1) is child 3.
  DisplayObject& top(int from_top = 0) { return *stage.root().child_at(stage.root().num_children() - 1 - from_top); }
};

// The songs start sung; a parent's other choice reaches the songs the player
// starts from the next song on.
TEST_F(PlayerTest, TheSongsComeFromTheFolderOfTheVoiceChosen) {
  enter("ox");
  run_until([&] { return bound_key() == "ox"; });
  ASSERT_FALSE(audio.plays().empty());
  EXPECT_EQ(audio.plays().back().name, "sung/" + song_file("ox"));
  app->set_song_voice(SongVoice::kHummed);
  // The choice was made in the middle of the song, and no new play was started for it.
  EXPECT_EQ(audio.plays().back().name, "sung/" + song_file("ox"));
  run_until([&] { return bound_key() == "wolf"; });
  EXPECT_EQ(audio.plays().back().name, song_file("wolf"));
}

TEST_F(PlayerTest, EnteringAtOxPlaysOnWithWolfAndZebraReportingEachStart) {
  enter("ox");
  EXPECT_EQ(bound_key(), "ox");
  EXPECT_EQ(count("Animal Songs Loaded  ox.scene.json"), 1);
  // The ox is number 5 in the list, counted from 0.
  EXPECT_EQ(count("Animal Pos:5"), 1);
  // The extra 100 ms cover the tick or so that the next song needs to load and be bound.
  run_ms(kSongMs + 100);
  EXPECT_EQ(bound_key(), "wolf");
  run_ms(kSongMs);
  EXPECT_EQ(bound_key(), "zebra");
  // Just the last three events are compared; whatever was reported before the ox started is left
  // out.
  const std::vector<std::string> starts(analytics.events().end() - 3, analytics.events().end());
  EXPECT_EQ(starts, (std::vector<std::string>{"Android: ox Song Started.", "Android: wolf Song Started.",
                                              "Android: zebra Song Started."}));
}

// The squirrel is the last of the ten songs, number 9, and the one after it is number 0.
TEST_F(PlayerTest, SquirrelWrapsToSheep) {
  enter("squirrel");
  run_ms(kSongMs + 100);
  EXPECT_EQ(bound_key(), "sheep");
  EXPECT_EQ(player().animalPos, 0);
}

// The plain background a song without its scenes plays over, if it is on the screen.
bool plain_scene_shown(PlayerController& player) {
  // The songs alternate between two slots: checkingCurrState tells that the current one is in
  // nextLoader, otherwise it is in ldr. The plain scene must be its one child, and the slot must
  // be on the screen.
  const std::shared_ptr<Loader>& slot = player.checkingCurrState ? player.nextLoader : player.ldr;
  return slot && slot->parent() && slot->num_children() == 1 &&
         slot->child_at(0)->symbol_name() == PlayerController::kPlainSceneSymbol;
}

TEST_F(PlayerTest, AnAnimalWhoseControllerIsNotWrittenPlaysItsSongOverThePlainBackground) {
  player().set_controller_factory([](std::string_view, Platform&) { return nullptr; });
  enter("pig");
  // The scene file itself was read without trouble; what is absent is the controller, and that is
  // reported in a line of its own.
  EXPECT_EQ(count("Animal Songs Loaded  pig.scene.json"), 1);
  EXPECT_EQ(count("No scene controller for pig"), 1);
  EXPECT_EQ(bound_key(), "pig");
  EXPECT_TRUE(plain_scene_shown(player()));
  // Having a parent means the button was put on the screen.
  EXPECT_NE(player().bound()->homebtn->parent(), nullptr);
  run_ms(kSongMs + 100);
  EXPECT_EQ(bound_key(), "squirrel");
}

TEST_F(PlayerTest, AMissingSongGivesWayToTheNextAfterAWhile) {
  lengths.erase(song_file("pig"));
  enter("pig");
  EXPECT_EQ(bound_key(), "pig");
  EXPECT_NE(player().bound()->homebtn->parent(), nullptr);
  // Paused meanwhile, it waits for the resume.
  run_ms(1000);
  tap(centre_of(*player().pauseBtn));
  // Twice the whole wait passes while paused, and the song must not change.
  run_ms(PlayerController::kMissingSongMs * 2);
  EXPECT_EQ(bound_key(), "pig");
  tap(centre_of(*player().resumeBtn));
  // The wait starts afresh at the resume. Had the 1000 ms before the pause counted, the song would
  // have changed by now; 200 ms more pass the full wait.
  run_ms(PlayerController::kMissingSongMs - 100);
  EXPECT_EQ(bound_key(), "pig");
  run_ms(200);
  EXPECT_EQ(bound_key(), "squirrel");
}

TEST_F(PlayerTest, WithEverySongMissingThePlayerGoesRoundAtAWalkAndStillGoesHome) {
  for (const char* key : kSongList) lengths.erase(song_file(key));
  enter("sheep");
  constexpr double kRunMs = 60'000;
  run_ms(kRunMs);
  const auto bindings =
      std::ranges::count_if(debug.lines(), [](const std::string& l) { return l.starts_with("Animal Pos:"); });
  // With one binding for each wait, a minute allows kRunMs / kMissingSongMs of them, give or take
  // one. More would mean racing through the missing songs, fewer that the player got stuck.
  EXPECT_LE(bindings, kRunMs / PlayerController::kMissingSongMs + 1);
  EXPECT_GE(bindings, kRunMs / PlayerController::kMissingSongMs - 1);
  ASSERT_NE(player().bound(), nullptr);
  tap(centre_of(*player().bound()->homebtn));
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogyes")));
  EXPECT_EQ(app->timeline().current_frame(), 2);
}

// The player's controls are made while the first song's file loads: they are
// asked for, laid out at the scale they are shown at, before the song is
// bound, and let go when the player is left.
TEST_F(PlayerTest, ThePlayersControlsAreKeptReadyFromTheStartOfTheLoadTillThePlayerIsLeft) {
  // What one request to keep the controls ready looked like, and whether a song was already bound
  // when it came.
  struct Ask {
    std::map<std::string, double> scales;  // symbol → scale laid out at
    bool bound;
  };
  std::vector<Ask> asks;
  platform.keep_ready = [&](const std::string& key, const std::vector<DisplayPtr>& shown_as) {
    // Other things may be kept ready under other keys; they are not looked at here.
    if (key != "player controls") return;
    Ask a{{}, player().bound() != nullptr};
    for (const DisplayPtr& o : shown_as) a.scales[o->symbol_name()] = o->scale_x();
    asks.push_back(std::move(a));
  };
  enter("ox");
  run_until([&] { return bound_key() == "ox"; });
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_FALSE(asks[0].bound);
  // The scales on the screen once the song is bound. Controls prepared at another scale would have
  // to be drawn again when shown, so the two maps must agree exactly.
  const std::map<std::string, double> shown = {{"AnimalScroll", picker().animalScroll->scale_x()},
                                               {"Animals", picker().animals->scale_x()},
                                               {"btnPause", player().pauseBtn->scale_x()},
                                               {"homeButton", player().bound()->homebtn->scale_x()}};
  EXPECT_EQ(asks[0].scales, shown);
  tap(centre_of(*player().bound()->homebtn));
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogyes")));
  // Leaving asks once more under the same key, with nothing in the list, and that is what lets the
  // controls go.
  ASSERT_EQ(asks.size(), 2u);
  EXPECT_TRUE(asks[1].scales.empty());
}

// Into a song whose scene file is missing (moose) or broken (gorilla), by each
// way there is: a home tile, a pick, the song before it ending. Each time: one
// line naming the file, then the song with its line over the plain background,
// the home button, the pause button and the picker working, and at its end the
// next song.
struct IntoAFailedScene {
  const char* key;
  enum class Way { kHomeTile, kPick, kSongBeforeEnds } way;
};

class FailedScene : public PlayerTest, public ::testing::WithParamInterface<IntoAFailedScene> {};

// Takes one failed song through its whole life: entering, playing, pausing, the dialog, its end, a
// pick and the way home. The slot of the scene before must be empty, and the scene's own clip must
// be null.
TEST_P(FailedScene, SongPlaysOnOverThePlainBackgroundWithEveryButtonWorking) {
  const std::string key = GetParam().key;
  const int at = int(std::ranges::find(kSongList, key) - std::begin(kSongList));
  // The list is a ring of ten: before number 0 comes number 9, and after 9 comes 0.
  const std::string before = kSongList[at == 0 ? 9 : at - 1];
  const std::string after = kSongList[at == 9 ? 0 : at + 1];
  switch (GetParam().way) {
    case IntoAFailedScene::Way::kHomeTile: enter(key); break;
    case IntoAFailedScene::Way::kPick:
      enter("sheep");
      // Half a second in, the picker's panel has not yet hidden itself, so its entries can be
      // tapped.
      run_ms(500);
      tap_entry(key);
      run_tick();
      break;
    case IntoAFailedScene::Way::kSongBeforeEnds:
      enter(before);
      run_ms(kSongMs + 100);
      break;
  }
  const std::string file = key + ".scene.json";
  // Exactly one line may name the file, and the next check makes sure that it is not the line for
  // a good load.
  EXPECT_EQ(
      std::ranges::count_if(debug.lines(), [&](const std::string& l) { return l.find(file) != std::string::npos; }), 1);
  EXPECT_EQ(count("Animal Songs Loaded  " + file), 0);
  EXPECT_FALSE(player().load_pending());
  ASSERT_EQ(bound_key(), key);
  EXPECT_TRUE(plain_scene_shown(player()));
  EXPECT_EQ(player().animalClip, nullptr);
  // The slot that is not in use, chosen the opposite way to plain_scene_shown.
  const std::shared_ptr<Loader>& other = player().checkingCurrState ? player().ldr : player().nextLoader;
  EXPECT_EQ(other, nullptr);  // the scene before is gone
  animal_lyrics& lyrics = *player().bound()->animalLyrics;
  ASSERT_NE(lyrics.sound_channel_lyrics, nullptr);
  EXPECT_TRUE(lyrics.sound_channel_lyrics->playing());
  run_ms(1000);
  EXPECT_TRUE(lyrics.line_on_screen());

  tap(centre_of(*player().pauseBtn));
  ASSERT_NE(player().resumeBtn, nullptr);
  tap(centre_of(*player().resumeBtn));
  EXPECT_TRUE(lyrics.sound_channel_lyrics->playing());
  tap(centre_of(*player().bound()->homebtn));
  ASSERT_NE(player().dlgbox, nullptr);
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogno")));
  EXPECT_EQ(player().dlgbox, nullptr);

  // At least 1000 ms of the song have gone already, so another full length passes its end and the
  // next song is bound.
  run_ms(kSongMs);
  EXPECT_EQ(bound_key(), after);
  // Calls the handler itself, so the panel need not be showing for this pick.
  player().nextAnimSongs(TapEvent{*picker().animals->as_container()->child_by_name("sheep")});
  run_tick();
  EXPECT_EQ(bound_key(), "sheep");
  tap(centre_of(*player().bound()->homebtn));
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogyes")));
  EXPECT_EQ(app->timeline().current_frame(), 2);
  EXPECT_EQ(app->timeline().current_scene(), "Main");
}

using Way = IntoAFailedScene::Way;
constexpr IntoAFailedScene kFailedScenes[] = {{"moose", Way::kHomeTile},       {"moose", Way::kPick},
                                              {"moose", Way::kSongBeforeEnds}, {"gorilla", Way::kHomeTile},
                                              {"gorilla", Way::kPick},         {"gorilla", Way::kSongBeforeEnds}};
// Gives names such as moosePick. kWays is indexed by the enum's value, so its order must follow
// that of Way.
std::string failed_scene_name(const ::testing::TestParamInfo<IntoAFailedScene>& info) {
  static const char* const kWays[] = {"HomeTile", "Pick", "SongBeforeEnds"};
  return std::string(info.param.key) + kWays[int(info.param.way)];
}
// GoogleTest finds this by the parameter's type and prints the name instead of raw bytes. The
// index 0 is a filler that the name does not use.
void PrintTo(const IntoAFailedScene& c, std::ostream* os) { *os << failed_scene_name({c, 0}); }
INSTANTIATE_TEST_SUITE_P(MissingAndBroken, FailedScene, ::testing::ValuesIn(kFailedScenes), failed_scene_name);

TEST_F(PlayerTest, PickingTheBoundSongRestartsItInTheOtherSlot) {
  enter("pig");
  // The first song of a visit is in ldr. The pick must load into nextLoader and flip this flag,
  // even though the song is the same.
  EXPECT_FALSE(player().checkingCurrState);
  run_ms(500);
  tap_entry("pig");
  run_tick();
  EXPECT_EQ(count("Animal Loading Next TIME"), 1);
  EXPECT_TRUE(player().checkingCurrState);
  EXPECT_EQ(player().ldr, nullptr);  // the previous slot was emptied
  EXPECT_EQ(bound_key(), "pig");
  // One play from the home tile and one from the pick.
  EXPECT_EQ(plays_of("sung/Songs/PIG_Songs.mp3"), 2);
  // One tick at 24 fps is 1000 / 24, about 41.67 ms: the song is a tick into its new start, not
  // 500 ms on from the old one.
  EXPECT_NEAR(player().bound()->animalLyrics->sound_channel_lyrics->position(), 1000.0 / 24, 1);
}

TEST_F(PlayerTest, PauseStopsTheSongAtOnceAndFreezesFiftyMillisecondsLater) {
  enter("sheep");
  run_ms(3000);
  // Holds on to the channel that was playing, to ask it about its state after the pause.
  ChannelPtr song = player().bound()->animalLyrics->sound_channel_lyrics;
  tap(centre_of(*player().pauseBtn));
  EXPECT_FALSE(song->playing());
  EXPECT_EQ(stage.frame_rate(), 24);
  // 49 ms after the tap the stage still runs, and at 51 ms its frame rate is 0. The two checks
  // enclose the 50 ms.
  run_ms(49);
  EXPECT_EQ(stage.frame_rate(), 24);
  run_ms(2);
  EXPECT_EQ(stage.frame_rate(), 0);
  // The cover lies over the whole scene and the resume button lies on the cover, so both can be
  // tapped.
  EXPECT_EQ(&top(), player().resumeBtn.get());
  EXPECT_EQ(&top(1), player().bgcover.get());
  EXPECT_NEAR(player().bgcover->width(), 1024, 1e-9);
  // A minute is six songs' worth, so a song still running behind the pause would show.
  run_ms(60'000);
  EXPECT_EQ(bound_key(), "sheep");  // frozen: no advance
  tap({5, 700});                    // the cover resumes too
  EXPECT_EQ(stage.frame_rate(), 24);
  EXPECT_EQ(count("No Button Calling..."), 1);
  EXPECT_EQ(player().bgcover, nullptr);
  // About 7000 ms of the song were left, and 7200 pass its end.
  run_ms(kSongMs - 3000 + 200);
  EXPECT_EQ(bound_key(), "elephant");  // the resumed song still ends into the next
}

TEST_F(PlayerTest, ResumeWithinFiftyMillisecondsLeavesTheScreenRunning) {
  enter("sheep");
  run_ms(1000);
  player().pauseAnimSong();
  run_ms(20);
  player().resumeAnimSong();
  // Passes the moment, 50 ms after the pause, at which the freeze was due. The resume must have
  // called it off, or the screen would stop with no resume button to wake it.
  run_ms(100);
  EXPECT_EQ(stage.frame_rate(), 24);
}

TEST_F(PlayerTest, SongEndingBehindTheGoHomeDialogIsFollowedByTheNextWithTheDialogOnTop) {
  enter("zebra");
  run_ms(500);
  tap(centre_of(*player().bound()->homebtn));
  ASSERT_NE(player().dlgbox, nullptr);
  // The dialog does not pause the song, so it ends and the pig's is bound behind the dialog.
  run_ms(kSongMs);
  EXPECT_EQ(bound_key(), "pig");
  run_tick();
  // The new scene and its controls are added after the dialog was opened, so the dialog and its
  // cover have to be brought back above them, in this order.
  EXPECT_EQ(&top(), player().dlgbox.get());
  EXPECT_EQ(&top(1), player().bgcover.get());
  ChannelPtr song = player().bound()->animalLyrics->sound_channel_lyrics;
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogyes")));
  EXPECT_EQ(app->timeline().current_frame(), 2);
  // Going home must stop the song that started behind the dialog, not the one that was playing
  // when it was opened.
  EXPECT_FALSE(song->playing());
  EXPECT_EQ(audio.playing_count(), 1);  // the home music, started again
}

TEST_F(PlayerTest, DialogNoAndCoverCloseItAndThePlayerGoesOn) {
  enter("wolf");
  tap(centre_of(*player().bound()->homebtn));
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogno")));
  EXPECT_EQ(player().dlgbox, nullptr);
  EXPECT_EQ(player().bgcover, nullptr);
  tap(centre_of(*player().bound()->homebtn));
  // A point near the lower left corner, on the cover and clear of the dialog's buttons. It must
  // close the dialog just as the no button does.
  tap({5, 700});
  EXPECT_EQ(player().dlgbox, nullptr);
  EXPECT_EQ(bound_key(), "wolf");
}

TEST_F(PlayerTest, EachVisitStartsWithLdrANewPickerShownThenHiddenAndANewPauseButton) {
  // Counted before the first visit, as the measure of what leaving must restore.
  const int on_home = stage.root().num_children();
  // The second round shows that slot, picker and pause button start anew and that nothing is
  // carried over.
  for (int visit = 0; visit < 2; ++visit) {
    enter("elephant");
    EXPECT_FALSE(player().checkingCurrState);
    ASSERT_NE(player().ldr, nullptr);
    ASSERT_NE(player().picker(), nullptr);
    EXPECT_TRUE(picker().panel_visible());
    ASSERT_NE(player().pauseBtn, nullptr);
    run_ms(2000 + 1000 + 100);  // auto-hide after 2 s, then a 1 s motion
    EXPECT_FALSE(picker().panel_visible());
    player().dialogBoxPopUp();
    player().gotoHome();
    EXPECT_EQ(stage.root().num_children(), on_home);  // nothing of the player is left
  }
}

TEST_F(PlayerTest, HomeMusicRestartsComingBackFromThePlayerOnly) {
  EXPECT_EQ(plays_of("AnimalIns"), 1);  // started by the splash, not restarted by the first home screen
  enter("sheep");
  EXPECT_EQ(audio.playing_count(), 1);  // just the song
  player().dialogBoxPopUp();
  player().gotoHome();
  // One more than the count after the splash: the return from the player starts it again.
  EXPECT_EQ(plays_of("AnimalIns"), 2);
  EXPECT_EQ(count("Music Playing Multiple Times"), 1);
}

TEST_F(PlayerTest, PickerOpensShownWithTheSongMarkedAndATabTapHidesAtOnce) {
  enter("kangaroo");
  DisplayObject* kangaroo = picker().animals->as_container()->child_by_name("kangaroo");
  DisplayObject* sheep = picker().animals->as_container()->child_by_name("sheep");
  EXPECT_TRUE(kangaroo->as_container()->child_by_name("highlightCover")->visible());
  EXPECT_FALSE(sheep->as_container()->child_by_name("highlightCover")->visible());
  const double th = picker().tab_height();
  // While the panel shows, the home button makes room for the tab: 10 plus three quarters of the
  // tab's height. Once hidden, it goes back to 10.
  EXPECT_NEAR(player().bound()->homebtn->y(), 10 + 0.75 * th, 1e-9);
  run_ms(500);
  tap(centre_of(*picker().animalScroll));
  EXPECT_TRUE(picker().moving());
  tap(centre_of(*picker().animalScroll));  // ignored during the motion
  run_ms(1100);
  EXPECT_FALSE(picker().panel_visible());
  // One line in spite of two taps: the second came during the motion and did nothing.
  EXPECT_EQ(count("Hide Panel"), 1);
  EXPECT_NEAR(player().bound()->homebtn->y(), 10, 1e-9);
  EXPECT_NEAR(picker().animalScroll->y(), 0, 1e-9);
  // Shown again by the tab, it hides by itself 2 s after its motion ends.
  tap(centre_of(*picker().animalScroll));
  run_ms(1100);
  EXPECT_TRUE(picker().panel_visible());
  EXPECT_TRUE(picker().entries_active());
  // The show's motion took 1 s, so 1100 + 1800 = 2900 ms is 1.9 s after it ended. With 300 more it
  // is 2.2 s, and the hiding motion has begun.
  run_ms(1800);
  EXPECT_FALSE(picker().moving());
  run_ms(300);
  EXPECT_TRUE(picker().moving());
}

TEST_F(PlayerTest, PickFromTheShownPanelStaysDownWhileLoadingThenHidesOneSecondAfterBinding) {
  enter("sheep");
  run_ms(500);
  const std::string before = bound_key();
  // Calling the handler leaves the load unfinished until the next tick, so the state in between
  // can be looked at.
  player().nextAnimSongs(TapEvent{*picker().animals->as_container()->child_by_name("pig")});
  EXPECT_TRUE(player().load_pending());
  EXPECT_FALSE(picker().entries_active());
  player().nextAnimSongs(
      TapEvent{*picker().animals->as_container()->child_by_name("ox")});  // ignored: one load at a time
  run_tick();
  EXPECT_EQ(bound_key(), "pig");
  EXPECT_TRUE(picker().panel_visible());
  // The two checks stand at 900 and 1100 ms after the binding and so enclose the one second. The
  // panel stayed in place throughout the load.
  run_ms(900);
  EXPECT_FALSE(picker().moving());
  run_ms(200);
  EXPECT_TRUE(picker().moving());
  EXPECT_EQ(count("Animal Loading Next TIME"), 1);
}

TEST_F(PlayerTest, SongEndWhileShownHidesTwoSecondsLaterWithEntriesInactive) {
  enter("sheep");
  run_ms(8500);  // hidden by itself since 3 s
  tap(centre_of(*picker().animalScroll));
  run_ms(1000 + 600);  // shown at 9.5 s; the song ends at 10 s
  EXPECT_EQ(bound_key(), "elephant");
  ASSERT_TRUE(picker().panel_visible());
  EXPECT_FALSE(picker().entries_active());
  // The entry is still on the screen, but this line count stays 0 because the tap starts no load.
  tap_entry("ox");
  EXPECT_EQ(count("Animal Loading Next TIME"), 0);
  run_ms(1800);  // 11.9 s: the show's own auto-hide (at 11.5 s) was cancelled by the song end
  EXPECT_FALSE(picker().moving());
  // Since entering, 8.5 + 1.6 + 1.8 + 0.3 = 12.2 s have passed, just over 2 s after the song's end
  // at 10 s.
  run_ms(300);  // 2 s after the song end
  EXPECT_TRUE(picker().moving());
}

TEST_F(PlayerTest, SongEndWhileHiddenKeepsItHiddenAndTheHomeButtonInTheCorner) {
  enter("sheep");
  // The 2 s wait and the 1 s motion are both over.
  run_ms(3200);
  ASSERT_FALSE(picker().panel_visible());
  run_ms(kSongMs);
  EXPECT_EQ(bound_key(), "elephant");
  EXPECT_FALSE(picker().panel_visible());
  EXPECT_EQ(player().bound()->homebtn->x(), 10);
  EXPECT_EQ(player().bound()->homebtn->y(), 10);
  // A new song must not reset the tab: its next tap has to show the panel, since the panel is
  // hidden.
  EXPECT_EQ(picker().tab_action(), SongPicker::TabAction::kShow);
}

// Bedtime: when the timer is due, the song playing ends and the good-night
// screen comes instead of the next one. Every song here is 10 s long.
struct BedtimeCase {
  const char* what;
  BedtimeChoice choice;
  double set_after_ms;  // after the first song starts
  const char* last;     // the song that ends at bedtime; "" for none
};

class Bedtime : public PlayerTest, public ::testing::WithParamInterface<BedtimeCase> {};

// First waits for the timer, if the choice has minutes, and notes the song playing at that moment.
// Then it expects that song's end to lead to the good-night screen, with the player taken apart
// and no other song started.
TEST_P(Bedtime, ComesAtTheEndOfTheSongPlayingWhenTheTimerIsDue) {
  const BedtimeCase& c = GetParam();
  enter("ox");
  run_ms(c.set_after_ms);
  const Micros set_at = clock.now();
  app->set_bedtime(c.choice);
  const double minutes = bedtime_minutes(c.choice);
  std::string playing_when_due = bound_key();
  // Choices without minutes, such as off, have no moment to wait for.
  if (minutes > 0) {
    run_until([&] { return app->bedtime_timer().expired(); }, minutes * 60'000 + 1000);
    ASSERT_TRUE(app->bedtime_timer().expired()) << c.what;
    EXPECT_NEAR(to_ms(clock.now() - set_at), minutes * 60'000, 50) << c.what;
    playing_when_due = bound_key();
    // The timer alone does not end anything; the song playing is still to finish.
    EXPECT_FALSE(good_night()) << c.what;
  }
  if (std::string(c.last).empty()) {  // no timer: the songs go on as ever
    run_ms(30 * 60'000);
    EXPECT_FALSE(good_night()) << c.what;
    EXPECT_NE(bound_key(), "") << c.what;
    EXPECT_EQ(count("Bedtime after " + playing_when_due), 0);
    return;
  }
  // "due" stands for whichever song is playing when the time is up. A name asks for that very
  // song.
  if (std::string(c.last) != "due") {
    EXPECT_EQ(playing_when_due, c.last) << c.what;
  }
  // A song's start reports an event, so an unchanged number means that none followed.
  const std::size_t starts = analytics.events().size();
  const Micros due_at = clock.now();
  run_until([&] { return good_night(); }, kSongMs + 1000);
  ASSERT_TRUE(good_night()) << c.what;
  // At most one song's length can be left when the timer is due, plus 100 ms for the change of
  // screens.
  EXPECT_LE(to_ms(clock.now() - due_at), kSongMs + 100) << c.what;  // that song's end, not a later one's
  EXPECT_EQ(count("Bedtime after " + playing_when_due), 1) << c.what;
  EXPECT_EQ(analytics.events().size(), starts) << c.what;  // no song started after it
  EXPECT_EQ(player().bound(), nullptr);
  EXPECT_EQ(player().pauseBtn, nullptr);
  EXPECT_EQ(player().picker(), nullptr);
  EXPECT_NE(on_screen("GoodNightSky"), nullptr);
  EXPECT_NE(on_screen("GoodNightAnimals"), nullptr);
  EXPECT_EQ(plays_of("GoodNight"), 1);
  EXPECT_EQ(audio.playing_count(), 1);  // the lullaby alone
}

INSTANTIATE_TEST_SUITE_P(Timer, Bedtime,
                         ::testing::Values(BedtimeCase{"after this song", BedtimeChoice::kAfterThisSong, 3000, "ox"},
                                           // 10 min after 3 s into the ox's song: 60 songs later, into its 61st
                                           BedtimeCase{"ten minutes", BedtimeChoice::k10Minutes, 3000, "due"},
                                           BedtimeCase{"twenty minutes", BedtimeChoice::k20Minutes, 6000, "due"},
                                           BedtimeCase{"off", BedtimeChoice::kOff, 0, ""}),
                         [](const auto& info) {
                           std::string name = info.param.what;
                           // GoogleTest's names take no spaces, so "ten minutes" becomes
                           // tenminutes. The cast is there because isalnum is not defined for
                           // negative char values.
                           std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
                           return name;
                         });

TEST_F(PlayerTest, APickOrTheHomeButtonInBetweenKeepTheTimer) {
  // Chosen on the home screen, before any song. Minutes count from here and not from the first
  // song.
  app->set_bedtime(BedtimeChoice::k10Minutes);
  const Micros set_at = clock.now();
  enter("sheep");
  run_ms(2 * 60'000);
  tap_entry("zebra");
  run_until([&] { return bound_key() == "zebra"; });
  run_ms(2 * 60'000);
  tap(centre_of(*player().bound()->homebtn));
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogyes")));
  ASSERT_EQ(app->timeline().current_frame(), kFrameHome);
  run_ms(63'000);  // the pig's songs then change 3 s off the tenth minute
  enter("pig");
  run_until([&] { return app->bedtime_timer().expired(); });
  EXPECT_NEAR(to_ms(clock.now() - set_at), 10 * 60'000, 50);  // counted from the choice, through it all
  // Noted at the moment the timer is due, because it is this song's end that must bring bedtime.
  const std::string last = bound_key();
  ASSERT_NE(last, "");
  run_until([&] { return good_night(); }, kSongMs + 1000);
  EXPECT_TRUE(good_night());
  EXPECT_EQ(count("Bedtime after " + last), 1);
}

TEST_F(PlayerTest, TheMinutesRunningOutAtHomeOrBeforeTheHomeButtonLeadToBedAtOnce) {
  app->set_bedtime(BedtimeChoice::k10Minutes);
  run_ms(10 * 60'000 + 10);
  EXPECT_TRUE(good_night());  // on the home screen, nothing to finish
  EXPECT_EQ(on_screen("animalSongsBtn"), nullptr);
  EXPECT_EQ(plays_of("GoodNight"), 1);

  app->wake_up();
  app->set_bedtime(BedtimeChoice::k10Minutes);
  // The songs start 3 s after the timer, so it is due in the middle of one: 597 s are 59 songs of
  // 10 s and 7 s more, not counting the short loads.
  run_ms(3000);
  enter("wolf");
  run_until([&] { return app->bedtime_timer().expired(); });
  // The time is up, yet the last song is still bound and the home button can be used.
  ASSERT_NE(player().bound(), nullptr);
  tap(centre_of(*player().bound()->homebtn));
  ASSERT_NE(player().dlgbox, nullptr);
  tap(centre_of(*player().dlgbox->as_container()->find("dialogBox.btndialogyes")));
  EXPECT_TRUE(good_night());  // the child went home before the last song's end
}

TEST_F(PlayerTest, TheLullabyFadesToSilenceOverAMinuteWhileTheScreenDimsThenTheDeviceMaySleep) {
  EXPECT_TRUE(device.awake);
  app->set_bedtime(BedtimeChoice::kAfterThisSong);
  enter("kangaroo");
  run_until([&] { return good_night(); });
  ASSERT_TRUE(good_night());
  GoodNightScreen& night = app->good_night();
  const Micros start = clock.now();
  // A moment of the fade in seconds, with the loudness and the dimness expected then.
  struct Point_ {
    double at_s, level, dim;
  };
  // Above any level there is, so the first comparison passes.
  double last_level = 2;
  // The level falls as the square of the time left and the dimness grows evenly to 0.75. At 15 s,
  // three quarters are left: 0.75 * 0.75 = 0.5625, and 0.75 * 15 / 60 = 0.1875.
  for (const Point_ p : {Point_{0, 1, 0}, Point_{15, 0.5625, 0.1875}, Point_{30, 0.25, 0.375},
                         Point_{45, 0.0625, 0.5625}, Point_{59.5, 0, 0.75}}) {
    // Runs just the time still missing to the next moment, so small overruns do not add up.
    run_ms(p.at_s * 1000 - to_ms(clock.now() - start));
    EXPECT_NEAR(night.level(), p.level, 0.03) << p.at_s;
    EXPECT_NEAR(night.dimness(), p.dim, 0.02) << p.at_s;
    EXPECT_LE(night.level(), last_level) << p.at_s;
    last_level = night.level();
    EXPECT_TRUE(device.awake) << p.at_s;
  }
  // 300 ms past the full minute, to leave room for the last steps of the fade.
  run_ms(60'000 - to_ms(clock.now() - start) + 300);
  EXPECT_TRUE(night.asleep());
  EXPECT_EQ(audio.playing_count(), 0);  // silent: the lullaby has stopped
  EXPECT_FALSE(device.awake);           // the screen saver may come
  EXPECT_NEAR(night.dimness(), GoodNightScreen::kDimmest, 1e-9);
  EXPECT_EQ(count("Good night: silent, the screen may sleep"), 1);
  run_ms(10 * 60'000);
  EXPECT_TRUE(good_night());  // and it stays
}

TEST_F(PlayerTest, OnTheGoodNightScreenTapsOnlyTwinkleAndTheGateIsTheOnlyWayOut) {
  app->set_bedtime(BedtimeChoice::kAfterThisSong);
  enter("pig");
  run_until([&] { return good_night(); });
  ASSERT_TRUE(good_night());
  const int children = stage.root().num_children();
  for (Point p : {Point{512, 384}, Point{5, 5}, Point{1019, 763}, Point{60, 60}}) {
    tap(p);
    EXPECT_TRUE(good_night());
  }
  EXPECT_EQ(plays_of("GoodNightTwinkle"), 4);
  // Nothing but the stars was added, so the taps opened no dialog and no other control.
  EXPECT_EQ(stage.root().num_children(), children + 4);  // four stars
  run_ms(GoodNightScreen::kTwinkleMs + 100);
  EXPECT_EQ(stage.root().num_children(), children);  // gone again
  EXPECT_EQ(on_screen("GoodNightTwinkle"), nullptr);

  // Beside the gate, its back arrow and a wrong answer all leave the child where it is.
  for (const char* how : {"beside", "back", "wrong"}) {
    tap(centre_of(*app->good_night().gateBtn));
    ASSERT_TRUE(app->gate().is_open()) << how;
    if (std::string(how) == "beside") tap({5, 763});
    if (std::string(how) == "back") tap(centre_of(*app->backBtn));
    if (std::string(how) == "wrong") {
      answer_gate(false);
      // A wrong answer does not close the gate, so the back arrow is needed before the next round.
      EXPECT_TRUE(app->gate().is_open());
      tap(centre_of(*app->backBtn));
    }
    EXPECT_FALSE(app->gate().is_open()) << how;
    EXPECT_TRUE(good_night()) << how;
  }
  // Here the app must stay on when it is sent to the background. The test after this one covers
  // the ARM side.
  device.described.cpu_architecture = "x86";
  device.deactivate();  // on a desktop, minimising keeps the screen
  EXPECT_TRUE(good_night());

  tap(centre_of(*app->good_night().gateBtn));
  answer_gate(true);
  EXPECT_EQ(app->timeline().current_frame(), kFrameHome);
  EXPECT_FALSE(app->good_night().showing());
  EXPECT_EQ(on_screen("GoodNightSky"), nullptr);
  EXPECT_TRUE(device.awake);
  // Once from the splash, and once from waking up.
  EXPECT_EQ(plays_of("AnimalIns"), 2);  // the home music again
  // The timer counts again: after this song, the next song is the last.
  enter("sheep");
  // The choice "after this song" was not made again. It outlives the night, so the sheep's song
  // alone is played before bedtime.
  run_until([&] { return good_night(); }, kSongMs + 1000);
  EXPECT_TRUE(good_night());
  EXPECT_EQ(count("Bedtime after sheep"), 1);
}

TEST_F(PlayerTest, OnArmTheGoodNightScreenExitsWhenSentToTheBackground) {
  device.described.cpu_architecture = "ARM";
  // The old app goes before the new one is made, so the two never share the platform and its
  // stage. The new one starts with the processor already set to ARM.
  app.reset();
  app = std::make_unique<LullaboDocClassAndroid>(platform, reporting);
  run_until([&] { return app->timeline().current_frame() == kFrameHome; });
  app->set_bedtime(BedtimeChoice::kAfterThisSong);
  enter("ox");
  run_until([&] { return good_night(); });
  ASSERT_TRUE(good_night());
  device.deactivate();
  // Exactly one exit, asked for while the good-night screen was showing.
  EXPECT_EQ(device.exits, 1);
  EXPECT_EQ(count("MainScene Frame 4"), 1);
}

}  // namespace
}  // namespace lullabo
