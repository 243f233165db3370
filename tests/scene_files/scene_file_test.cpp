// Scene files: tiny files written by the test into a temporary folder.
#include "platform/content/scene_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "../platform/fixtures.h"
#include "platform/clip.h"
#include "platform/content/scene_files.h"
#include "platform/content/svg_art.h"
#include "platform/debug.h"
#include "platform/graphic.h"
#include "platform/text_field.h"

namespace lullabo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 50"><rect width="100" height="50" fill="#F4A261"/></svg>)";
// The stroke of 16 centred on radius 40 paints from 32 to 48 units out from (50, 50). The hit test
// picks its points by these numbers, so a change of radius or width here means picking them again.
constexpr const char* kRing =  // a ring: the middle draws nothing
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><circle cx="50" cy="50" r="40" fill="none" stroke="#000" stroke-width="16"/></svg>)";

// Each test gets a folder of its own with the two art files already in it. read() takes a scene
// file from that folder, while parse() takes the scene text directly but still finds its art
// there.
class SceneFileTest : public ::testing::Test {
 protected:
  test::ScratchDir scratch;
  // Members are initialised in the order they are declared, so scratch must stay above dir, which
  // takes its path from it.
  fs::path dir = scratch.path();
  void SetUp() override {
    fs::create_directories(dir / "art");
    write("art/square.svg", kSquare);
    write("art/ring.svg", kRing);
  }
  // Creates missing parent folders first, because an ofstream does not make them, so
  // "kit/kit.scene.json" works in a fresh folder. The stream is a temporary that closes at the end
  // of its statement, so the text is on disk before a reader opens it.
  void write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel) << text;
  }
  SceneFileResult read(const std::string& rel) const { return SceneFileReader(dir.string()).read(rel); }
  // No scene file is written: "t.scene.json" is the name the text goes by, and the fault tests
  // expect it at the head of the report. Art paths in the text are still looked up under dir.
  SceneFileResult parse(const std::string& text) const {
    return SceneFileReader(dir.string()).parse("t.scene.json", text);
  }
};

// The walker symbol is placed twice in scene_1, one playing and one not, so the play state has to
// belong to the placement and not to the symbol. The root shows scene_1 on frame 1 and scene_2 on
// frames 2 to 3. The loader test uses this text too and relies on the same names.
constexpr const char* kAnimal = R"({
  "lullabo-scene": 1,
  "root": "animal",
  "symbols": {
    "square": { "svg": "art/square.svg", "origin": "center" },
    "walker": { "frames": 24, "children": [
      { "symbol": "square", "name": "body", "keys": [ {"frame": 1, "x": 0}, {"frame": 13, "x": 120, "hold": true}, {"frame": 24, "x": 0} ] } ] },
    "scene_1": { "frames": 1, "children": [
      { "symbol": "walker", "name": "walker", "x": 10, "y": 20 },
      { "symbol": "walker", "name": "idle", "plays": false },
      { "symbol": "square", "name": "pos1", "visible": false, "x": 300, "y": 400 } ] },
    "scene_2": { "frames": 1, "children": [ { "symbol": "walker", "name": "walker" } ] },
    "animal": { "frames": 3, "children": [
      { "symbol": "scene_1", "name": "scene_1", "frames": 1 },
      { "symbol": "scene_2", "name": "scene_2", "frames": "2-3" } ] }
  }
})";

TEST_F(SceneFileTest, AnimalFileGivesRootWithNamedSceneContainers) {
  write("animal.scene.json", kAnimal);
  const auto result = read("animal.scene.json");
  ASSERT_TRUE(result.file) << result.error;
  auto root = std::static_pointer_cast<Clip>(result.file->root->instantiate());
  EXPECT_EQ(root->total_frames(), 3);
  ASSERT_NE(root->find("scene_1.walker.body"), nullptr);
  // A child whose frames leave out the current one is absent from the lookup, not merely hidden.
  // The root starts on frame 1, where scene_2 has no place.
  EXPECT_EQ(root->child_by_name("scene_2"), nullptr);
  root->goto_and_stop(2);
  EXPECT_EQ(root->child_by_name("scene_1"), nullptr);
  EXPECT_NE(root->child_by_name("scene_2"), nullptr);

  // Has to come before the lookups below: on frame 2 scene_1 is not a child, so a path through it
  // leads nowhere.
  root->goto_and_stop(1);
  auto* walker = static_cast<Clip*>(root->find("scene_1.walker"));
  EXPECT_EQ(walker->total_frames(), 24);
  EXPECT_TRUE(walker->is_playing());
  // Differs from the walker above by "plays": false alone, which shows that a clip plays unless
  // its placement says otherwise.
  EXPECT_FALSE(static_cast<Clip*>(root->find("scene_1.idle"))->is_playing());
  EXPECT_EQ(walker->x(), 10);
  // Unlike a child left out by its frames, one with "visible": false is still found by name and
  // keeps its position, so it can serve as a marker.
  EXPECT_FALSE(root->find("scene_1.pos1")->visible());
  EXPECT_EQ(root->find("scene_1.pos1")->x(), 300);

  DisplayObject* body = walker->child_by_name("body");
  // Frame 7 is 6 of the 12 steps from the key on frame 1 to the key on frame 13, hence 120 * 6 /
  // 12 = 60.
  walker->goto_and_stop(7);
  EXPECT_DOUBLE_EQ(body->x(), 60);  // halfway from 0 to 120
  // Frame 20 lies between the keys on 13 and 24. Without "hold" the body would be 7 of 11 steps
  // back towards 0, at about 43.6.
  walker->goto_and_stop(20);
  EXPECT_DOUBLE_EQ(body->x(), 120);  // held
  // Centred registration: the 100x50 square spans -50..50 around its position.
  EXPECT_DOUBLE_EQ(body->local_bounds().x, -50);
  EXPECT_DOUBLE_EQ(body->width(), 100);
}

TEST_F(SceneFileTest, LibraryFileExportsEverySymbolAndImportsAnother) {
  // The art path is relative to the folder of the file that names it: from kit/ the "../" leads to
  // art/, which is still within the reader's folder. In a file at the top, the same "../" leads
  // outside and is refused, as one of the fault cases shows.
  write("kit/kit.scene.json", R"({"lullabo-scene": 1, "symbols": {"square": {"svg": "../art/square.svg"}}})");
  write("library.scene.json", R"({"lullabo-scene": 1, "import": ["kit/kit.scene.json"],
    "symbols": {"Button": {"frames": 2, "children": [{"symbol": "square"}]}}})");
  const auto result = read("library.scene.json");
  ASSERT_TRUE(result.file) << result.error;
  // A file without "root" is still a good file. It gives a null root and a table of symbols, so
  // callers must check root before instantiating it.
  EXPECT_EQ(result.file->root, nullptr);
  EXPECT_NE(result.file->symbols.create("Button"), nullptr);
  // The imported symbol can be created from the importing file's own table, under its own name.
  EXPECT_NE(result.file->symbols.create("square"), nullptr);
}

TEST_F(SceneFileTest, TextSymbolsAreFieldsInTheNamedFontLookedUpWhenMade) {
  // Records each name the reader asks a font for, so that the test can tell when the lookup
  // happens as well as what was asked.
  std::vector<std::string> asked;
  auto font = std::make_shared<FixedPitchFont>();
  const SceneFileReader reader(dir.string(), [&](std::string_view name) {
    asked.emplace_back(name);
    return font;
  });
  const auto result = reader.parse("t.scene.json", R"({"lullabo-scene": 1, "symbols": {
    "line": {"text": "What is 1 + 2 ?", "font": "Font1", "size": 40, "color": "#3E2F3A"},
    "Board": {"frames": 1, "children": [{"symbol": "line", "name": "questionTxt", "x": 30}]}}})");
  ASSERT_TRUE(result.file) << result.error;
  // Parsing alone must ask for no font. The name is looked up when a field is made, so a font need
  // not be available while the file is being read.
  EXPECT_TRUE(asked.empty());
  auto board = result.file->symbols.create_as<Clip>("Board");
  auto* field = dynamic_cast<TextField*>(board->child_by_name("questionTxt"));
  ASSERT_NE(field, nullptr);
  // Making one Board asks once, for its one line of text. This is checked before the second field
  // is made further down, which could add another entry.
  EXPECT_EQ(asked, std::vector<std::string>{"Font1"});
  EXPECT_EQ(field->text(), "What is 1 + 2 ?");
  // Compares pointers: the field must hold the very font the lookup returned, not an equal one.
  EXPECT_EQ(field->format().font, font);
  EXPECT_EQ(field->format().size, 40);
  EXPECT_EQ(field->format().color, 0x3E2F3Au);
  EXPECT_EQ(field->x(), 30);
  field->set_text("changed");  // an instance's own text: the symbol keeps its own
  auto again = result.file->symbols.create_as<TextField>("line");
  EXPECT_EQ(again->text(), "What is 1 + 2 ?");
}

TEST_F(SceneFileTest, ArtHitTestUsesDrawnPixels) {
  std::string error;
  auto ring = SvgArt::parse(kRing, {}, &error);
  ASSERT_TRUE(ring) << error;
  // This point is 40 units from the centre, in the middle of the painted band. The centre itself
  // is at 0 and (2, 2) is about 68 away, so both miss the band from 32 to 48, though a test of the
  // bounds alone would take them.
  EXPECT_TRUE(ring->covers({50, 10}));   // on the ring
  EXPECT_FALSE(ring->covers({50, 50}));  // the hole
  EXPECT_FALSE(ring->covers({2, 2}));    // inside the bounds, outside the ring
  // The scale multiplies the viewBox: 100 units at 2.0 give 200 pixels each way.
  const RgbaImage image = ring->rasterise(2.0);
  EXPECT_EQ(image.width, 200);
  EXPECT_EQ(image.height, 200);
}

struct BadFile {
  const char* text;
  const char* fault;  // expected in the one-line report
};

// Joins the fixture, with its art files and parse(), to the parameter, so each BadFile below
// becomes a test with a fresh folder.
class SceneFileFaults : public SceneFileTest, public ::testing::WithParamInterface<BadFile> {};

// The fault is matched as a part of the report, so a case can pin the full place and reason or
// just a telling phrase. The report must stay on one line, since the loader passes it on as a
// single debug line.
TEST_P(SceneFileFaults, MalformedFileIsReportedInOneLineNamingFilePlaceAndFault) {
  const auto result = parse(GetParam().text);
  EXPECT_EQ(result.file, nullptr);
  EXPECT_NE(result.error.find("t.scene.json: "), std::string::npos) << result.error;
  EXPECT_NE(result.error.find(GetParam().fault), std::string::npos) << result.error;
  EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

// The sizes are chosen to catch checks made too late. 4294967297 is 2^32 + 1, which cut to 32 bits
// becomes 1 and would pass as a valid frame, so the range has to be checked on the full number.
// 1e999 does not fit a double at all and has a report of its own, while 1e300 fits but breaks the
// field's range. In the pair where a holds b and b holds a, both names exist, so the fault lies in
// the cycle.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneFileFaults,
    ::testing::Values(
        BadFile{"{ not json", "not valid JSON"}, BadFile{R"({"symbols": {}})", "not a scene file"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"a": {"frames": 2, "children": [{"symbol": "nope"}]}}})",
                "symbols.a.children[0].symbol: no symbol named \"nope\""},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"a": {"frames": 2, "children": [{"symbol": "b"}]},
                                                    "b": {"frames": 1, "children": [{"symbol": "a"}]}}})",
                "contains itself"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 24, "children": [{"symbol": "s", "frames": "1-30"}]}}})",
                "symbols.a.children[0].frames: frame 30 is beyond the clip's 24 frames"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 9, "children": [{"symbol": "s", "frames": "1-3", "keys": [{"frame": 5}]}]}}})",
                "frame 5 is not one on which the child is shown"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "../outside.svg"}}})", "outside the app's files"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/missing.svg"}}})",
                "cannot read \"art/missing.svg\""},
        BadFile{R"({"lullabo-scene": 1, "root": "s", "symbols": {"s": {"svg": "art/square.svg"}}})",
                "is not a clip symbol"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"a": {"frames": "many"}}})",
                "symbols.a.frames: must be a whole number"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"t": {"text": "hi"}}})", "symbols.t.font: must name a font"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"t": {"text": "hi", "font": "F", "color": "#12345"}}})",
                "symbols.t.color: must be a colour"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"t": {"text": "hi", "font": "F", "size": 0}}})",
                "symbols.t.size: must be above 0"},
        // The numbers: finite and within the format's ranges, or the file is refused.
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "frames": ""}]}}})",
                "symbols.a.children[0].frames: names no frames"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "scale": 1e300}]}}})",
                "symbols.a.children[0].scale: must be a number from -100 to 100"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "keys": [{"frame": 2, "scale_y": -1e9}]}]}}})",
                "symbols.a.children[0].keys[0].scale_y: must be a number from -100 to 100"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "x": 1e300}]}}})",
                "symbols.a.children[0].x: must be a number from -100000 to 100000"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "alpha": 2}]}}})",
                "symbols.a.children[0].alpha: must be a number from 0 to 1"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "rotation": 1e20}]}}})",
                "symbols.a.children[0].rotation: must be a number from -36000 to 36000"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "keys": [{"frame": 4294967297}]}]}}})",
                "symbols.a.children[0].keys[0]: a keyframe needs a \"frame\" number from 1 to 100000"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"a": {"frames": 4294967297}}})",
                "symbols.a.frames: must be a whole number"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "frames": "1-99999999999"}]}}})",
                "is not a frame number from 1 to 100000"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg", "origin": [1e300, 0]}}})",
                "symbols.s.origin: must be [x, y]"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"t": {"text": "hi", "font": "F", "size": 1e9}}})",
                "symbols.t.size: must be a number from"},
        BadFile{R"({"lullabo-scene": 1, "symbols": {"s": {"svg": "art/square.svg"},
                 "a": {"frames": 2, "children": [{"symbol": "s", "y": 1e999}]}}})",
                "a number beyond every range"}));

TEST_F(SceneFileTest, AFaultNamesTheLineOfTheFieldItIsIn) {
  const auto result = parse(R"({"lullabo-scene": 1,
  "symbols": {
    "s": {"svg": "art/square.svg"},
    "a": {"frames": 2, "children": [
      {"symbol": "s"},
      {"symbol": "s",
       "keys": [{"frame": 1}, {"frame": 2,
                 "scale": 1e300}]}]}}})");
  EXPECT_EQ(result.error,
            "t.scene.json: line 8: symbols.a.children[1].keys[1].scale: must be a number from -100 to 100");
}

TEST_F(SceneFileTest, SvgThatLibrsvgCannotReadIsReported) {
  // The text stops inside the rect tag, so the file can be read from disk but is not well-formed
  // XML. That sets it apart from the missing file among the fault cases.
  write("art/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect");
  const auto result = parse(R"({"lullabo-scene": 1, "symbols": {"b": {"svg": "art/broken.svg"}}})");
  EXPECT_EQ(result.file, nullptr);
  // Stops after the file name and colon, so the wording of the reason that follows is left open.
  EXPECT_NE(result.error.find("symbols.b.svg: \"art/broken.svg\": "), std::string::npos) << result.error;
}

TEST_F(SceneFileTest, LoaderDeliversOnTheEventThreadAndUnloadStopsEverything) {
  write("animal.scene.json", kAnimal);
  VirtualClock clock;
  EventLoop loop(clock);
  SceneFiles files(loop, dir.string(), SceneFiles::Mode::kBackground);
  auto loader = std::make_shared<Loader>(files);
  int completions = 0;
  loader->on_complete([&] { ++completions; });
  loader->load("animal.scene.json");
  // Holds however quickly the background read ends, because the result is handed over by the event
  // loop and the loop has not run yet.
  EXPECT_FALSE(loader->loaded());
  // The virtual clock does not move the background thread along, so the wait is a real sleep, with
  // the loop run after each one to deliver what has arrived. The loop ends at the first
  // completion, or after 2000 rounds, at least two seconds, so that a lost completion fails the
  // test instead of hanging it.
  for (int i = 0; i < 2000 && !completions; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    loop.run_due();
  }
  ASSERT_EQ(completions, 1);
  ASSERT_TRUE(loader->loaded());
  auto root = loader->content();
  // Stops the root on the frame that holds scene_1. The walker inside keeps its own play state, so
  // it is still running when the unload comes.
  root->goto_and_stop(1);
  auto* walker = static_cast<Clip*>(root->find("scene_1.walker"));
  ASSERT_TRUE(walker->is_playing());
  loader->unload_and_stop();
  // Read through the pointer taken before the unload, as the loader has no children left to find
  // the walker through. Removing the content is not enough: nested clips must be stopped too.
  EXPECT_FALSE(walker->is_playing());
  EXPECT_EQ(loader->num_children(), 0);
  EXPECT_FALSE(loader->loaded());
}

TEST_F(SceneFileTest, FailedLoadSaysSoInOneLineNamingTheFileAndCompletesEmpty) {
  write("library.scene.json", R"({"lullabo-scene": 1, "symbols": {}})");  // valid, but no root to show
  VirtualClock clock;
  EventLoop loop(clock);
  SceneFiles files(loop, dir.string(), SceneFiles::Mode::kNextTurn);
  // Two ways to fail: the first file was never written, and the second parses well but has nothing
  // to show. Both must end in the same way for the caller.
  for (const char* file : {"moose.scene.json", "library.scene.json"}) {
    SCOPED_TRACE(file);
    Loader loader(files);
    int completions = 0;
    loader.on_complete([&] { ++completions; });
    // Made before the load so that it catches the report, and anew for each file so that the count
    // of one line below covers this load alone.
    DebugCapture debug;
    loader.load(file);
    loop.advance_ms(clock, 1);
    // Completion comes once even when the load fails, so code waiting on it carries on. It has to
    // ask loaded() to learn whether there is any content.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(loader.loaded());
    EXPECT_EQ(loader.num_children(), 0);
    // An ASSERT, because the next line reads the first entry and there must be one.
    ASSERT_EQ(debug.lines().size(), 1u);
    // Finding the text at position 0 makes this a test of how the line begins; the reason after
    // the file name is left open.
    EXPECT_EQ(debug.lines()[0].find(std::string("Scene file not loaded: ") + file + ": "), 0u) << debug.lines()[0];
  }
}

}  // namespace
}  // namespace lullabo
