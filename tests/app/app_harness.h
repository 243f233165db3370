// A whole platform on the virtual clock, for tests of the app: virtual audio
// with sound lengths the test sets, a device the test describes, stand-in
// library symbols (plain boxes and clips), files in memory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "../platform/fixtures.h"
#include "app/parental_gate.h"
#include "platform/content/scene_files.h"
#include "platform/platform.h"
#include "platform/virtual_audio.h"

namespace lullabo::test {

// Stands in for the device: requests from the app are recorded in public fields instead of carried
// out, and the test sets described and area to choose what the app is told.
class FakeDevice final : public Device {
 public:
  DeviceInfo described;
  Point area{1024, 768};
  bool immersive_entered = false;
  bool awake = false;
  int exits = 0;
  std::vector<std::string> urls;

  const DeviceInfo& info() const override { return described; }
  Point screen_area() const override { return area; }
  void enter_immersive() override { immersive_entered = true; }
  void keep_awake() override { awake = true; }
  void allow_sleep() override { awake = false; }
  // Keeps one handler; a later registration replaces it, and an empty function makes
  // handles_deactivation() false again.
  void on_deactivate(std::function<void()> handler) override { deactivate_ = std::move(handler); }
  void exit_app() override { ++exits; }
  void open_url(const std::string& url) override { urls.push_back(url); }

  bool handles_deactivation() const { return bool(deactivate_); }
  // Plays the system's part by calling the app's handler; does nothing when none is registered.
  void deactivate() {
    if (deactivate_) deactivate_();
  }

 private:
  std::function<void()> deactivate_;
};

// A box centred on its registration point, as most screen symbols are.
inline SymbolPtr centred_box(const std::string& name, double w, double h) {
  // The rectangle starts at minus half of each side, so a 100 by 40 box spans -50 to 50 and -20 to
  // 20.
  return std::make_shared<ArtSymbol>(name, std::make_shared<BoxArt>(Rect::from(-w / 2, -h / 2, w, h)));
}

// Members are built in the order they are declared, and later ones take references to earlier
// ones, so keep that order. Several callbacks capture this, so the harness must stay where it was
// built.
struct AppHarness : StageFixture {
  // Sound name → milliseconds. A song set here has its sung twin under "sung/"
  // as long as itself, as the build makes them, unless the test sets that too.
  std::map<std::string, double, std::less<>> lengths;
  // The map is read when a length is asked for, so a test can add sounds after construction. A
  // name without an entry gives no length.
  VirtualAudio audio{loop, [this](std::string_view name) -> std::optional<double> {
                       auto it = lengths.find(name);
                       // Runs only when the full name is not found, so a twin's own entry wins.
                       // With just "wolf" set to 1000, "sung/wolf" also gives 1000; 5 is the
                       // length of "sung/".
                       if (it == lengths.end() && name.starts_with("sung/")) it = lengths.find(name.substr(5));
                       return it == lengths.end() ? std::nullopt : std::optional<double>(it->second);
                     }};
  FakeDevice device;
  SymbolLibrary library;
  Random random{1};
  std::map<std::string, std::string, std::less<>> files;
  // Scene files of the test, in a folder of its own.
  ScratchDir scene_folder;
  // Must come after scene_folder, whose path it copies, and before scene_files, which reads it.
  std::filesystem::path scene_dir = scene_folder.path();
  SceneFiles scene_files{loop, scene_dir.string(), SceneFiles::Mode::kNextTurn};
  std::shared_ptr<const Font> font = std::make_shared<FixedPitchFont>();
  // Declared last because it is built from the members above. Its file reader answers from the
  // files map and returns nothing for a path not listed there.
  Platform platform{loop,
                    stage,
                    audio,
                    device,
                    scene_files,
                    library,
                    [this](std::string_view) { return font; },
                    random,
                    [this](std::string_view path) -> std::optional<std::string> {
                      // The map's transparent comparison lets a string_view be looked up without
                      // making a string.
                      auto it = files.find(path);
                      return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
                    }};

  AppHarness() {
    // compute_screen_size() has no case of its own for this system, so the screen is the device's
    // area: 1024 by 768 unless the test changes it.
    device.described.os = OsFamily::kLinux;
    add_screen_symbols();
  }

  // Runs to the end of the next tick (events due before it run too).
  void run_tick() { run_ticks(1); }
  // Asks done before each tick, so a condition that already holds runs none. At the limit, ten
  // virtual minutes by default, it returns without failing, so the test must check the condition
  // itself afterwards.
  void run_until(const std::function<bool()>& done, double limit_ms = 600'000) {
    const Micros end = clock.now() + from_ms(limit_ms);
    while (clock.now() < end && !done()) run_tick();
  }
  // The centre of an object on the screen.
  Point centre_of(const DisplayObject& o) const {
    const Rect r = o.bounds_in(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  int plays_of(std::string_view name) const {
    int n = 0;
    // Counts exact names only, adding 1 for each match: a play of "sung/wolf" does not count for
    // "wolf".
    for (const auto& p : audio.plays()) n += p.name == name;
    return n;
  }
  // Looks only at the root's direct children, in index order, and returns the first with that
  // symbol name, or null if there is none.
  DisplayObject* on_screen(std::string_view symbol) const {
    // The cast lets this const method reach the root, which is then only read.
    const Container& root = const_cast<Stage&>(stage).root();
    for (int i = 0; i < root.num_children(); ++i)
      if (root.child_at(i)->symbol_name() == symbol) return root.child_at(i);
    return nullptr;
  }

  // Not called by the constructor: a test that opens the gate, help, the parents' panel or the
  // good-night screen must call it first.
  void add_gate_and_help_symbols() {
    add_box("cover", 100, 100);
    std::vector<Placement> keys;
    double x = 0;
    // x grows before it is used, so the keys sit at 110, 220 and so on, and the delete and OK keys
    // continue the same row.
    for (const char* name : ParentalGate::kDigitButtons) keys.push_back(button(name, x += 110));
    keys.push_back(button("btndel", x += 110));
    keys.push_back(button("btnok", x += 110));
    keys.push_back(place("questionTxt", text("question"), 1, 1, {.y = -300}));
    keys.push_back(place("wrongAnsTxt", text("answer"), 1, 1, {.y = -200}));
    library.add(
        clip_symbol(1, {place("parental_lock", clip_symbol(1, std::move(keys), "lock"), 1, 1)}, "parentalLock"));
    add_box("HelpViewPanel", 1800, 1000);
    library.add(
        clip_symbol(1,
                    {place("", box(1000, 3000), 1, 1), place("supportAddressTxt", text("address"), 1, 1, {.y = 2000}),
                     place("versionTxt", text("version"), 1, 1, {.y = 2100})},
                    "FAQ"));
    add_box("supportBtn", 600, 170);
    add_box("ParentsBtn", 600, 170);
    // The parents' panel: its choices are clips of two frames, not chosen and chosen, in rows.
    std::vector<Placement> choices = {place("", centred_box("parents_board", 1800, 1000), 1, 1)};
    // Row and column give the position: bedtime10 is row 1, column 2, so it sits at (-100, 0).
    // Steps of 250 leave 50 between boxes 200 wide, so the choices do not overlap.
    const std::vector<std::vector<std::string>> rows = {
        {"chooseSung", "chooseHummed"},
        {"bedtimeOff", "bedtimeSong", "bedtime10", "bedtime20", "bedtime30"},
        {"reportingOn", "reportingOff"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        choices.push_back(place(rows[r][c],
                                clip_symbol(2,
                                            {place("", centred_box(rows[r][c] + "_off", 200, 100), 1, 1),
                                             place("", centred_box(rows[r][c] + "_on", 200, 100), 2, 2)},
                                            rows[r][c]),
                                1, 1, {.x = -600 + 250.0 * c, .y = -250 + 250.0 * r}));
    library.add(clip_symbol(1, std::move(choices), "ParentsPanel"));
    add_box("GoodNightSky", 2048, 1536);
    add_box("GoodNightAnimals", 1500, 560);
    library.add(clip_symbol(29, {place("", centred_box("star", 80, 80), 1, 29)}, "GoodNightTwinkle"));
    lengths["GoodNight"] = 48'000;
    lengths["GoodNightTwinkle"] = 800;
  }
  // The art inside gets the suffix "_key", so that only the clip around it bears the button's own
  // name.
  Placement button(const std::string& name, double x) {
    return place(name, clip_symbol(1, {place("", centred_box(name + "_key", 100, 100), 1, 1)}, name), 1, 1,
                 {.x = x, .y = -100});
  }
  SymbolPtr text(const std::string& name) {
    return std::make_shared<TextSymbol>(name, "", "Font1", TextFormat{}, [this](std::string_view) { return font; });
  }

  void add_box(const std::string& name, double w, double h) {
    library.add(clip_symbol(1, {place("", centred_box(name + "_art", w, h), 1, 1)}, name));
  }
  // A clip of `frames` frames with named box children.
  void add_group(const std::string& name, const std::vector<std::string>& children, double w = 100, double h = 100) {
    std::vector<Placement> ps;
    double x = 0;
    for (const auto& c : children) {
      ps.push_back(place(c, clip_symbol(1, {place("", centred_box(c + "_art", w, h), 1, 1)}, c), 1, 1, {.x = x}));
      // Leaves a fifth of a width between neighbours: with w = 100 the children sit at 0, 120 and
      // 240.
      x += w * 1.2;
    }
    library.add(clip_symbol(1, std::move(ps), name));
  }

  // Called by the constructor, so these symbols are present before a test's own code runs.
  void add_screen_symbols() {
    add_box("HomeBg", 2048, 1536);
    add_box("AnimalBackground", 2048, 1400);
    add_box("BackBtn", 100, 100);
    add_box("quillmoor_logo", 800, 400);
    library.add(clip_symbol(72, {place("", centred_box("title_art", 900, 500), 1, 72)}, "LullaboLogo"));
    // Unlike the centred boxes, this one has its registration point at its top left corner, as
    // does bgcover_link below.
    library.add(std::make_shared<ArtSymbol>("mask_mc", std::make_shared<BoxArt>(Rect::from(0, 0, 1000, 100))));
    add_box("AnimalSongsLogo", 600, 200);
    add_group("animalSongsBtn",
              {"sheep", "elephant", "gorilla", "moose", "kangaroo", "ox", "wolf", "zebra", "pig", "squirrel"});
    add_box("HelpBtn", 100, 100);
    add_box("homeButton", 100, 100);
    add_box("btnPause", 100, 100);
    add_box("btnResume", 100, 100);
    library.add(std::make_shared<ArtSymbol>("bgcover_link", std::make_shared<BoxArt>(Rect::from(0, 0, 100, 100))));
    add_group("dialogBox", {"btndialogyes", "btndialogno"}, 200, 200);
    // Finds the group added just above, so the order matters; the two names differ only in case.
    library.add(clip_symbol(1, {place("dialogBox", library.find("dialogBox"), 1, 1)}, "dialogbox"));
    add_box("AnimalScroll", 1000, 100);
    std::vector<Placement> entries;
    // Ten entries 100 apart run from -450 to 450, which centres the row. The ring, 95 wide, is
    // larger than the 90 wide face but still clear of its neighbours.
    double x = -450;
    for (const char* key :
         {"sheep", "elephant", "gorilla", "moose", "kangaroo", "ox", "wolf", "zebra", "pig", "squirrel"}) {
      auto entry = clip_symbol(
          1, {place("", centred_box("face", 90, 90), 1, 1), place("highlightCover", centred_box("ring", 95, 95), 1, 1)},
          key);
      entries.push_back(place(key, entry, 1, 1, {.x = x}));
      x += 100;
    }
    library.add(clip_symbol(1, std::move(entries), "Animals"));
    // Of the sounds, only these two have a length from the start; others have none until the test
    // or add_gate_and_help_symbols() sets one.
    lengths["AnimalIns"] = 20'000;
    lengths["Lullabo"] = 3'000;
  }
};

}  // namespace lullabo::test
