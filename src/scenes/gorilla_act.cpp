/*
 * Describes the gorilla's three scenes as plain data and passes them to SceneController. No scene
 * has check rows, watchers or tap steps of its own, so nothing here moves a child after entry and
 * the framing check looks at each one over its frames. What happens after a tap is given by the
 * taps, cues and rests lists, which refer to children by name and have to agree with each other.
 */
#include "scenes/gorilla_act.h"

namespace lullabo {
namespace {

// Makes rows that name only the child and leave the other fields at their defaults. A child that
// needs `plays` or a handler has to be written out, as in scene 2.
std::vector<TapDef> each_plays(std::initializer_list<const char*> children) {
  std::vector<TapDef> taps;
  for (const char* c : children) taps.push_back({.child = c});
  return taps;
}

AnimalDef gorilla_table() {
  AnimalDef g{.key = "gorilla"};
  // Scene 1 sits at index 0. In a cue the last number counts the sounds from 1: frames 11 and 31
  // of monkey4 go with sound 1, the first in the list.
  g.scenes[0] = {
      .container = "Monkey_scene_1",
      .layout = aspect(height(1.05), width(1.05).x_edge(0.5).y_edge(0.2)),
      .advance_tick = 40,
      .arrows = arrows(1, 5),
      .sounds = {"anim_gorilla_sc1_1_gorilla in water", "anim_gorilla_sc1_2_gorilla with drum",
                 "anim_gorilla_sc1_3_crawling gorilla", "anim_gorilla_sc1_4_swinging gorilla",
                 "anim_gorilla_sc1_5_white bird"},
      .rewind = {"monkey1", "monkey2", "monkey3", "monkey4", "bird"},
      .taps = each_plays({"monkey1", "monkey2", "monkey3", "monkey4", "bird"}),
      .cues = {{{"monkey4"}, {11, 31}, 1},
               {{"monkey2"}, {13, 20, 25, 34, 39, 46}, 2},
               {{"monkey1"}, {7, 23, 39, 55}, 3},
               {{"monkey3"}, {5}, 4},
               {{"bird"}, {46}, 5}},
      .rests = {"monkey1", "monkey2", "monkey3", "monkey4", "bird"},
  };
  // There are six sounds for five children because monkey4 has two cue rows, frame 32 for sound 6
  // and frame 41 for sound 1. A sound inserted in the middle of the list would shift the numbers
  // in the cues.
  g.scenes[1] = {
      .container = "Monkey_scene_2",
      .layout = aspect(height(1.1).x_edge(0.5).y_edge(0.5), width(1.02).x_edge(0.5).y_edge(0.2)),
      .advance_tick = 83,
      .arrows = arrows(1, 5),
      .sounds = {"anim_gorilla_sc2_1_right side gorilla", "anim_gorilla_sc2_2_left side gorilla",
                 "anim_gorilla_sc2_3_fruits", "anim_gorilla_sc2_4_sleeping gorilla", "anim_gorilla_sc2_5_parrot",
                 "anim_gorilla_sc2_6_weight"},
      .rewind = {"monkey1", "monkey2", "monkey3", "monkey4", "bird"},
      .taps = {{.child = "monkey1"},
               {.child = "monkey4"},
               {.child = "bird"},
               // monkey2 and monkey3 are one tap target: either plays both.
               {.child = "monkey2", .plays = {"monkey2", "monkey3"}, .handler = "sc2_monkey2_3_fn"},
               {.child = "monkey3", .plays = {"monkey2", "monkey3"}, .handler = "sc2_monkey2_3_fn"}},
      .cues = {{{"monkey4"}, {41}, 1},
               {{"monkey1"}, {11}, 2},
               {{"monkey2"}, {41, 44, 49, 50, 52}, 3},
               {{"monkey3"}, {55}, 4},
               {{"bird"}, {9, 20}, 5},
               {{"monkey4"}, {32}, 6}},
      .rests = {"monkey1", "monkey2", "monkey3", "monkey4", "bird"},
  };
  // The last scene has no advance_tick. monkey2 has two sounds in one animation, number 3 at frame
  // 21 and number 4 at frame 28.
  g.scenes[2] = {
      .container = "Monkey_scene_3",
      .layout = aspect(height(1.1).x_edge(0.5).y_edge(0.5), width(1.03).x_edge(0.5).y_edge(0.1)),
      .arrows = arrows(1, 6),
      .sounds = {"anim_gorilla_sc3_1_watermelon gorilla", "anim_gorilla_sc3_2_gorilla on stone",
                 "anim_gorilla_sc3_3_basket ball gorilla", "anim_gorilla_sc3_4_basket ball",
                 "anim_gorilla_sc3_5_left side gorilla", "anim_gorilla_sc3_6_parrot", "anim_gorilla_sc3_7_eagle"},
      .rewind = {"monkey1", "monkey2", "monkey3", "monkey4", "eagle", "parrot"},
      .taps = each_plays({"monkey1", "monkey2", "monkey3", "monkey4", "parrot", "eagle"}),
      .cues = {{{"monkey3"}, {10}, 1},
               {{"monkey4"}, {12}, 2},
               {{"monkey2"}, {21}, 3},
               {{"monkey2"}, {28}, 4},
               {{"monkey1"}, {10}, 5},
               {{"parrot"}, {3, 15}, 6},
               {{"eagle"}, {9, 25}, 7}},
      .rests = {"monkey1", "monkey2", "monkey3", "monkey4", "parrot", "eagle"},
  };
  return g;
}

}  // namespace

gorilla_act::gorilla_act(Platform& screen) : SceneController(screen, gorilla_table()) {}

}  // namespace lullabo
