// The parental gate: an addition question over the home screen, answered on
// a ten-key keypad and confirmed with OK. The right sum leads to the help
// screen (from the good-night screen, home); a wrong one says so and keeps the question; a tap beside the gate
// or on the back button closes it and leaves the home screen as it was.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/display_object.h"
#include "platform/text_field.h"

namespace lullabo {

class LullaboDocClassAndroid;

class ParentalGate {
 public:
  static constexpr double kWideAspect = 1.5;  // from this aspect on, the wide rule
  static constexpr double kHeightNarrow = 0.5;
  static constexpr double kWidthWide = 0.7;
  static constexpr double kCoverFit = 1;
  static constexpr double kInactive = 0.5;  // the opacity of a button that cannot be used
  static constexpr double kActive = 1;
  static constexpr const char* kAnswerLine = "Your Answer : ";
  static constexpr const char* kWrongAnswer = "Incorrect answer. Please try again.";
  static constexpr const char* kDestinationHelp = "help";
  static constexpr const char* kDestinationHome = "home";  // from the good-night screen
  static constexpr std::array<const char*, 10> kDigitButtons = {"one", "two",   "three", "four", "five",
                                                                "six", "seven", "eight", "nine", "zero"};

  // The gate's entry as rows. A state is how many digits are entered: its
  // answer line ('T' the tens digit, 'U' the units digit) and the opacity of
  // delete and OK (a button at kInactive takes no tap).
  struct State {
    int digits;
    const char* answer;  // after kAnswerLine
    double delete_alpha, ok_alpha;
  };
  static constexpr std::array<State, 3> kStates = {{
      {0, "", kInactive, kInactive},
      {1, "T_", kActive, kInactive},
      {2, "TU", kActive, kActive},
  }};
  // What a key does in a state: OK comes as the sum it judges.
  enum class Key { kDigit, kDelete, kRightSum, kWrongSum };
  enum class Action { kTakeTens, kTakeUnits, kClearTens, kClearUnits, kTryAgain, kOpen };
  struct Move {
    int from;
    Key key;
    Action action;
    const char* line;  // the debug line (a digit's own follows it); "" for none
    int to;
  };
  static constexpr std::array<Move, 6> kMoves = {{
      {0, Key::kDigit, Action::kTakeTens, "tens place : ", 1},
      {1, Key::kDigit, Action::kTakeUnits, "units place : ", 2},
      {1, Key::kDelete, Action::kClearTens, "inside first del", 0},
      {2, Key::kDelete, Action::kClearUnits, "inside second del", 1},
      {2, Key::kWrongSum, Action::kTryAgain, "", 0},  // the answer line says so until the next digit
      {2, Key::kRightSum, Action::kOpen, "", 0},      // to the destination
  }};

  explicit ParentalGate(LullaboDocClassAndroid& app) : app_(app) {}

  void gotoParentalLock();
  // Opens the gate; the right answer leads to `destination`.
  void open_to(const char* destination);
  void setParentalLock();
  void createTwoRandomNumbers();
  void checkAnswer(const TapEvent& event);
  void ftndelete();
  void ftnok();
  void gotoToMain();
  bool is_open() const { return pLock != nullptr; }
  // The gate's parts as they are laid out, for its art to be made before it shows.
  std::vector<std::pair<std::string, std::function<void(DisplayObject&)>>> parts();

  int minNum1 = 10, maxNum1 = 20, minNum2 = 1, maxNum2 = 9;
  int firstNO = 0, secondNO = 0;
  int btnTapCount = 0;  // digits entered: 0, 1 or 2
  int tens = 0, units = 0, ans = 0;
  DisplayPtr bgTransCover, pLock;
  std::array<DisplayObject*, 10> btnArray{};
  DisplayObject* btndel = nullptr;
  DisplayObject* btnok = nullptr;
  TextField* questionTxt = nullptr;
  TextField* wrongAnsTxt = nullptr;
  std::map<std::string, int, std::less<>> dict;

 private:
  // Enters an entry state: its answer line, and delete and OK as its row says.
  void enter_state(int count);
  // Runs the row of the state and `key`, if there is one; `digit` for a digit key.
  void press(Key key, int digit = 0);
  void set_button(DisplayObject* button, bool active, const char* action, void (ParentalGate::*handler)());
  void set_answer_line(const std::string& text);
  void take_gate_off();
  void lay_out_cover(DisplayObject& cover);
  void lay_out_lock(DisplayObject& lock);
  void open_destination();

  LullaboDocClassAndroid& app_;
};

}  // namespace lullabo
