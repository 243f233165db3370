// Reading headless scripts: commands, comments, and faults named by line.
#include "platform/host/script.h"

#include <gtest/gtest.h>

namespace lullabo {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParsing, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
  // Eleven lines give nine commands, since the comment and the blank line yield none. The comment
  // after `tap 10 20.5` has to be dropped before the operands are counted, or the tap would have
  // too many.
  const auto p = parse_script(
      "# a run\n"
      "wait 1.5\n"
      "\n"
      "tap 10 20.5   # a point\n"
      "tap Monkey_scene_1.monkey1\n"
      "  shot out/a.png\n"
      "deactivate\n"
      "draw\n"
      "memory\n"
      "quit\n"
      "drag 10 700 12 300 0.4\n",
      "run.txt");
  ASSERT_EQ(p.error, "");
  const auto& c = p.script.commands;
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0].kind, Kind::kWait);
  EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].kind, Kind::kTapPoint);
  EXPECT_DOUBLE_EQ(c[1].point.x, 10);
  EXPECT_DOUBLE_EQ(c[1].point.y, 20.5);
  // One word after `tap` makes it a tap by name, where two numbers make a tap at a point.
  EXPECT_EQ(c[2].kind, Kind::kTapName);
  EXPECT_EQ(c[2].text, "Monkey_scene_1.monkey1");
  EXPECT_EQ(c[3].kind, Kind::kShot);
  EXPECT_EQ(c[3].text, "out/a.png");
  EXPECT_EQ(c[4].kind, Kind::kDeactivate);
  EXPECT_EQ(c[5].kind, Kind::kDraw);
  EXPECT_EQ(c[6].kind, Kind::kMemory);
  EXPECT_EQ(c[7].kind, Kind::kQuit);
  EXPECT_EQ(c[7].line, 10);
  // Parsing goes on past `quit`, so the drag below it is still read.
  EXPECT_EQ(c[8].kind, Kind::kDrag);
  // A drag starts at `point` and ends at `to`, and its duration uses the same `seconds` field as
  // `wait`.
  EXPECT_DOUBLE_EQ(c[8].point.y, 700);
  EXPECT_DOUBLE_EQ(c[8].to.x, 12);
  EXPECT_DOUBLE_EQ(c[8].seconds, 0.4);
}

TEST(ScriptParsing, FaultsNameTheFileAndLine) {
  // Each pair is a script and its whole expected message. Leading blank lines count, so "\n\ntap 1
  // 2 3" fails at s:3, and a valid first line does not hide a fault on the second.
  const std::pair<std::string, std::string> cases[] = {
      {"wait\n", "s:1: wait needs one number of seconds, not negative"},
      {"wait -1\n", "s:1: wait needs one number of seconds, not negative"},
      {"wait soon\n", "s:1: wait needs one number of seconds, not negative"},
      {"\n\ntap 1 2 3\n", "s:3: tap needs X Y or a NAME"},
      {"tap\n", "s:1: tap needs X Y or a NAME"},
      {"shot\n", "s:1: shot needs one FILE.png"},
      {"quit now\n", "s:1: quit takes nothing after it"},
      {"drag 1 2 3 4\n", "s:1: drag needs X1 Y1 X2 Y2 and a number of seconds, not negative"},
      {"drag 1 2 3 4 -1\n", "s:1: drag needs X1 Y1 X2 Y2 and a number of seconds, not negative"},
      {"wait 1\njump 3\n", "s:2: unknown command \"jump\" (wait, tap, drag, shot, draw, memory, deactivate, quit)"},
      {"memory 3\n", "s:1: memory takes nothing after it"},
  };
  // The script text is added to the failure output because all the cases share this one check.
  for (const auto& [text, error] : cases) EXPECT_EQ(parse_script(text, "s").error, error) << text;
}

}  // namespace
}  // namespace lullabo
