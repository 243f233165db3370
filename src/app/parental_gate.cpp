/*
 * Runs the gate as a small state machine driven by taps. Opening it records the destination,
 * builds the cover, back button and lock, draws two numbers and enters state 0. Digit, delete and
 * OK taps all end in press(), which finds the row of kMoves for the current btnTapCount and key,
 * updates the digits and enters the next state. The right sum takes the gate down before moving to
 * the destination; closing it takes the gate down and goes nowhere.
 */
#include "app/parental_gate.h"

#include <algorithm>
#include <cmath>

#include "app/lullabo_doc.h"
#include "platform/debug.h"

namespace lullabo {
namespace {

// Accepts a null parent and returns null for a missing child, so lookups can be chained: without
// "parental_lock", every button and field below it is null too, and their users check for that.
DisplayObject* child_named(DisplayObject* parent, std::string_view name) {
  Container* c = parent ? parent->as_container() : nullptr;
  DisplayObject* found = c ? c->child_by_name(name) : nullptr;
  if (!found) debug_line("parentalLock has no child named " + std::string(name));
  return found;
}

TextField* text_named(DisplayObject* parent, std::string_view name) {
  auto* field = dynamic_cast<TextField*>(child_named(parent, name));
  if (!field) debug_line("parentalLock has no text field named " + std::string(name));
  return field;
}

}  // namespace

void ParentalGate::gotoParentalLock() { open_to(kDestinationHelp); }

// While the gate is open a second call does nothing, so neither the destination nor the question
// changes under an answer being typed.
void ParentalGate::open_to(const char* destination) {
  if (is_open()) return;
  app_.btn_name = destination;
  setParentalLock();
}

void ParentalGate::setParentalLock() {
  btnTapCount = 0;
  minNum1 = 10, maxNum1 = 20, minNum2 = 1, maxNum2 = 9;

  app_.keep_ready("help", app_.help().parts());
  bgTransCover = app_.add_on_top("cover");
  lay_out_cover(*bgTransCover);
  bgTransCover->on_tap("gotoToMain", [this](const TapEvent&) { gotoToMain(); });

  app_.addBackButton();
  app_.backBtn->on_tap("gotoToMain", [this](const TapEvent&) { gotoToMain(); });

  pLock = app_.add_on_top("parentalLock");
  lay_out_lock(*pLock);

  // The numbers must be drawn before the question text is built from them further down.
  createTwoRandomNumbers();

  DisplayObject* lock = child_named(pLock.get(), "parental_lock");
  for (size_t i = 0; i < kDigitButtons.size(); ++i) btnArray[i] = child_named(lock, kDigitButtons[i]);
  btndel = child_named(lock, "btndel");
  btnok = child_named(lock, "btnok");
  questionTxt = text_named(lock, "questionTxt");
  wrongAnsTxt = text_named(lock, "wrongAnsTxt");
  // Needs the buttons and wrongAnsTxt looked up above, since it sets the opacity, taps and answer
  // line for zero digits.
  enter_state(0);
  const std::string question = "What is " + std::to_string(firstNO) + " + " + std::to_string(secondNO) + " ?";
  if (questionTxt) questionTxt->set_text(question);
  // Grown-ups driving the app from a script read the question here.
  debug_line(question);

  for (size_t i = 0; i < kDigitButtons.size(); ++i) {
    // Digits follow the order of kDigitButtons: "one" at index 0 gives 1, "nine" at index 8 gives
    // 9, and the last entry, "zero", gives 0.
    dict[kDigitButtons[i]] = i + 1 == kDigitButtons.size() ? 0 : int(i) + 1;
    if (btnArray[i]) btnArray[i]->on_tap("checkAnswer", [this](const TapEvent& e) { checkAnswer(e); });
  }
}

void ParentalGate::lay_out_cover(DisplayObject& cover) {
  cover_fit(cover, kCoverFit, app_.size());
  cover.set_position(app_._width / 2, app_._height / 2);
}

void ParentalGate::lay_out_lock(DisplayObject& lock) {
  if (app_.size().aspect() < kWideAspect) app_.scalingheight(lock, kHeightNarrow);
  else app_.scalingwidth(lock, kWidthWide);
  // The origin goes half the lock's height below the middle of the screen, which centres art that
  // rises from its origin.
  lock.set_position(app_._width / 2, app_._height / 2 + lock.height() / 2);
}

std::vector<LullaboDocClassAndroid::Part> ParentalGate::parts() {
  return {{"cover", [this](DisplayObject& o) { lay_out_cover(o); }},
          {"BackBtn", [this](DisplayObject& o) { app_.lay_out_back_button(o); }},
          {"parentalLock", [this](DisplayObject& o) { lay_out_lock(o); }}};
}

// Both ends of each range can be drawn: with next() at 0.5, the first is floor(0.5 * 11) + 10 = 15
// and the second floor(0.5 * 9) + 1 = 5. With next() from 0 up to but not including 1, sums run
// from 11 to 29, so two digits always suffice.
void ParentalGate::createTwoRandomNumbers() {
  Random& random = app_.platform().random;
  firstNO = int(std::floor(random.next() * (maxNum1 - minNum1 + 1))) + minNum1;
  secondNO = int(std::floor(random.next() * (maxNum2 - minNum2 + 1))) + minNum2;
}

// The action name ties the two branches together: off_tap must get the name that on_tap was given,
// or the button would stay live while dimmed.
void ParentalGate::set_button(DisplayObject* button, bool active, const char* action, void (ParentalGate::*handler)()) {
  if (!button) return;
  button->set_alpha(active ? kActive : kInactive);
  if (active) button->on_tap(action, [this, handler](const TapEvent&) { (this->*handler)(); });
  else button->off_tap(action);
}

void ParentalGate::set_answer_line(const std::string& text) {
  if (wrongAnsTxt) wrongAnsTxt->set_text(text);
}

void ParentalGate::enter_state(int count) {
  btnTapCount = count;
  const State& state = kStates[size_t(count)];
  std::string line = kAnswerLine;
  // With tens 4, "T_" becomes "4_"; once units is 2, "TU" becomes "42". Other characters are
  // copied as they are.
  for (const char* c = state.answer; *c; ++c)
    line += *c == 'T' ? std::to_string(tens) : *c == 'U' ? std::to_string(units) : std::string(1, *c);
  set_answer_line(line);
  set_button(btndel, state.delete_alpha == kActive, "ftndelete", &ParentalGate::ftndelete);
  set_button(btnok, state.ok_alpha == kActive, "ftnok", &ParentalGate::ftnok);
}

void ParentalGate::press(Key key, int digit) {
  const auto row =
      std::find_if(kMoves.begin(), kMoves.end(), [&](const Move& m) { return m.from == btnTapCount && m.key == key; });
  // A key without a row is ignored, such as a third digit when two are already entered.
  if (row == kMoves.end()) return;
  if (*row->line) debug_line(row->line + (key == Key::kDigit ? std::to_string(digit) : ""));
  switch (row->action) {
    case Action::kTakeTens: tens = digit; break;
    // ans is worked out only here, so it matches the shown digits only in state 2.
    case Action::kTakeUnits: units = digit, ans = 10 * tens + units; break;
    case Action::kClearTens: tens = 0, units = 0; break;
    case Action::kClearUnits: units = 0; break;
    case Action::kTryAgain: break;
    // Returns before enter_state, because the gate's buttons and fields are already gone; the
    // row's next state is not entered.
    case Action::kOpen: return open_destination();
  }
  enter_state(row->to);
  // Must follow enter_state(0), which would otherwise overwrite the message with an empty answer
  // line. The old digits may stay, as the next two taps replace them before ans is worked out
  // again.
  if (row->action == Action::kTryAgain) set_answer_line(kWrongAnswer);
}

void ParentalGate::checkAnswer(const TapEvent& event) {
  const auto it = dict.find(event.target.name());
  if (it == dict.end()) return;
  debug_line(std::to_string(it->second));
  press(Key::kDigit, it->second);
}

void ParentalGate::ftndelete() { press(Key::kDelete); }

void ParentalGate::ftnok() {
  // With fewer than two digits ans may still hold an earlier answer, so it is not judged.
  if (btnTapCount != 2) return;
  press(firstNO + secondNO == ans ? Key::kRightSum : Key::kWrongSum);
}

void ParentalGate::open_destination() {
  if (app_.backBtn) app_.backBtn->off_tap("gotoToMain");
  take_gate_off();
  app_.removeBackButton();
  // A name that matches neither destination just leaves the gate closed.
  if (app_.btn_name == kDestinationHelp) {
    app_.home().removeHomeScreen();
    app_.timeline().go_to(kSceneMain, kFrameHelp);
  } else if (app_.btn_name == kDestinationHome) {
    app_.wake_up();
  }
}

void ParentalGate::gotoToMain() {
  take_gate_off();
  app_.removeBackButton();
}

// The raw pointers lead to children of the lock, so they are cleared before the lock is let go and
// cannot outlast it.
void ParentalGate::take_gate_off() {
  btnArray.fill(nullptr);
  btndel = btnok = nullptr;
  questionTxt = wrongAnsTxt = nullptr;
  app_.take_off(bgTransCover);
  app_.take_off(pLock);
}

}  // namespace lullabo
