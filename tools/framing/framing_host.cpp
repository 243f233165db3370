/*
 * Puts an animal's controller and scene file on a headless stage, steps them frame by frame on a
 * virtual clock and hands them to the framing or walker check, which drives time through the tick
 * callback. When setup fails the host holds an error, and both run functions return it before
 * touching the controller or root, which may then be null. The framing check also gets the areas
 * that the player's buttons, picker and lyric line cover.
 */
#include "framing_host.h"

#include <filesystem>

#include "lyrics/animal_lyrics.h"
#include "platform/content/scene_file.h"
#include "platform/debug.h"
#include "platform/host/host_services.h"
#include "platform/sdl/ttf_font.h"
#include "platform/virtual_audio.h"
#include "player/player_controller.h"
#include "player/song_picker.h"
#include "scenes/animals.h"
#include "screen/layout.h"

namespace lullabo {
namespace {

constexpr double kSoundMs = 300'000;  // every song and sound lasts longer than the tools follow it
constexpr std::uint64_t kSeed = 1;
constexpr int kMaxWaitTicks = 24 * 300;  // a scene that has not come by then never will

}  // namespace

SceneHost::SceneHost(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets) {
  auto audio = std::make_unique<VirtualAudio>(loop_, [](std::string_view) { return std::optional(kSoundMs); });
  host_ = std::make_unique<HostServices>(loop_, screen, std::make_unique<HostDevice>(DeviceInfo{}, screen),
                                         std::move(audio), assets, SceneFiles::Mode::kNextTurn, kSeed, TtfFont::open);
  controller_ = make_scene_controller(key, host_->platform());
  if (!controller_) {
    error_ = key + " has no scene controller";
    return;
  }
  const std::filesystem::path file(scene_file);
  const SceneFileResult read = SceneFileReader(file.parent_path().string()).read(file.filename().string());
  if (!read.file || !read.file->root) {
    error_ = read.file ? scene_file + " names no root clip" : read.error;
    return;
  }
  root_ = std::static_pointer_cast<Clip>(read.file->root->instantiate());
  host_->stage().root().add_child_bottom(root_);
}

SceneHost::~SceneHost() {
  // controller_ is null when the key had none, and scene() is 0 until the song is loaded, so only
  // a started song is cleared. This runs before the members are destroyed, while the stage and
  // root still exist.
  if (controller_ && controller_->scene()) controller_->remove_AllStuff();
}

void SceneHost::tick() {
  Stage& stage = host_->stage();
  // The target is fixed at entry, say 42 when 41 ticks have passed. Other events due before that
  // frame run on the way, so one call can take several rounds.
  for (const auto target = stage.tick_count() + 1; stage.tick_count() < target;) {
    const auto due = loop_.next_due();
    // With nothing scheduled no tick can come, so it returns instead of looping forever.
    if (!due) return;
    if (*due > clock_.now()) clock_.set(*due);
    loop_.run_due();
  }
}

bool SceneHost::reach_scene(int n) {
  // Loads the song only if none is running; a later call goes on from the scene now showing.
  if (!controller_->scene()) controller_->animalLoad(root_, controller_->key());
  for (int i = 0; i < kMaxWaitTicks && controller_->scene() != n; ++i) tick();
  return controller_->scene() == n;
}

Controls app_controls(const SymbolLibrary& library, Size size) {
  const ScreenSize screen{double(size.width), double(size.height)};
  // The bounds are read after place has scaled and positioned the object. covers keeps a bare
  // pointer, and holds shares ownership of the same object, which keeps that pointer valid as long
  // as the Control or a copy of it lives.
  const auto make = [&](const char* symbol, const char* name, auto place) {
    DisplayPtr o = library.create_or_stand_in(symbol);
    place(*o);
    return Control{.name = name,
                   .box = o->bounds_in(nullptr),
                   .covers = [o = o.get()](Point p) { return draws_at(*o, p); },
                   .holds = o};
  };
  // Their sizes first: where they stand depends on them.
  const DisplayPtr tab = library.create_or_stand_in("AnimalScroll"), panel = library.create_or_stand_in("Animals");
  // These three are only measured. make creates fresh objects scaled by the same constants, so the
  // heights given to layout match what is placed.
  const DisplayPtr pause = library.create_or_stand_in("btnPause");
  scale_to_width(*tab, SongPicker::kTabWidth, screen);
  scale_to_width(*panel, SongPicker::kPanelWidth, screen);
  scale_to_height(*pause, PlayerController::kButtonHeight, screen);
  Controls out;
  for (const bool down : {false, true}) {
    const SongPicker::Layout l =
        SongPicker::layout(down, tab->height(), panel->height(), pause->height(), screen.height);
    std::vector<Control>& into = down ? out.song_start : out.always;
    into.push_back(make("homeButton", down ? "home button (lowered)" : "home button", [&](DisplayObject& o) {
      scale_to_height(o, SceneController::kHomeButtonHeight, screen);
      o.set_position(SceneController::kMargin, l.home);
    }));
    into.push_back(make("btnPause", down ? "pause button (lowered)" : "pause button", [&](DisplayObject& o) {
      scale_to_height(o, PlayerController::kButtonHeight, screen);
      // x is the button's middle, so half its width comes off along with the margin; the scaling
      // has to come first because width() is read here.
      o.set_position(screen.width - o.width() / 2 - SceneController::kMargin, l.pause);
    }));
    into.push_back(make("AnimalScroll", down ? "picker tab (lowered)" : "picker tab", [&](DisplayObject& o) {
      scale_to_width(o, SongPicker::kTabWidth, screen);
      o.set_position(screen.width / 2, l.tab);
    }));
    if (down) {
      into.push_back(make("Animals", "picker panel", [&](DisplayObject& o) {
        scale_to_width(o, SongPicker::kPanelWidth, screen);
        o.set_position(screen.width / 2, l.panel);
      }));
    }
  }
  // The panel shown for a pick hides after a while and takes a motion to go up.
  out.song_start_ticks = int((SongPicker::kHideAfterPickMs / 1000 + SongPicker::kMotionSeconds) * Stage::kFrameRate);
  const double band = animal_lyrics::kLineHeight * screen.height;
  // A plain strip along the bottom edge with no object behind it, so only its box is set. It is
  // added once, as it does not depend on where the panel is.
  out.always.push_back({.name = "lyric line", .box = Rect::from(0, screen.height - band, screen.width, band)});
  return out;
}

FramingRun run_framing(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets) {
  SceneHost host(key, scene_file, screen, assets);
  if (!host.error().empty()) return {.error = host.error()};
  return {.verdicts = check_framing(
              host.controller(), host.root(), [&] { host.tick(); }, app_controls(host.platform().library, screen))};
}

WalkerRun run_walkers(const std::string& key, const std::string& scene_file, Size screen, const std::string& assets) {
  SceneHost host(key, scene_file, screen, assets);
  if (!host.error().empty()) return {.error = host.error()};
  return {.gaps = walker_gaps(host.controller(), host.root(), [&] { host.tick(); })};
}

}  // namespace lullabo
