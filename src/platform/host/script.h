// Scripts that drive a run of the app, one command a line:
//   wait SECONDS    let app time pass
//   tap X Y         press and release at a screen point
//   tap NAME        the same at the centre of the topmost visible, tappable
//                   object whose instance name, dotted path or symbol is NAME
//   drag X1 Y1 X2 Y2 SECONDS
//                   press at the first point, move the finger in a straight
//                   line to the second over that time (a step a frame), release
//   shot FILE.png   write a screenshot
//   draw            draw a frame as a shot does, and write nothing
//   memory          print the resident size of the run ("memory: N MB resident")
//   deactivate      send the app to the background
//   quit            end the run
// '#' starts a comment; blank lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace lullabo {

struct ScriptCommand {
  enum class Kind { kWait, kTapPoint, kTapName, kDrag, kShot, kDraw, kMemory, kDeactivate, kQuit };
  Kind kind = Kind::kQuit;
  int line = 0;
  double seconds = 0;  // kWait, kDrag
  Point point;         // kTapPoint; kDrag: where it starts
  Point to;            // kDrag: where it ends
  std::string text;    // kTapName: the name; kShot: the file
};

struct Script {
  std::string file;
  std::vector<ScriptCommand> commands;
};

struct ParsedScript {
  Script script;
  std::string error;  // "FILE:LINE: FAULT"; "" when the script is usable
};

ParsedScript parse_script(std::string_view text, const std::string& file);
ParsedScript read_script(const std::string& file);

}  // namespace lullabo
