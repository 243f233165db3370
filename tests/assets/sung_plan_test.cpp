// The plan that fits Festival's phones to the score's notes: vowels on the beat, every phone
// long enough for the voice's states, the pitch of every note, a breath at the line's end, and
// words that Festival splits into more or fewer syllables than the score.

#include "voice/sung_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "content/song_timing.h"
#include "voice/festival_phones.h"

namespace lullabo::content_test {
namespace {

using voice::Phone;
using voice::PhoneLine;
using voice::PhrasePlan;

constexpr double kFrame = 0.005;
constexpr int kMinPhoneFrames = 5;

// Phones as "name/syllable/word", vowels marked with a trailing '+'.
PhoneLine phones(std::initializer_list<const char*> spec) {
  PhoneLine line{{"pau", false, "0", "0", "ctx-pau"}};
  for (std::string s : spec) {
    Phone p;
    p.vowel = s.back() == '+';
    if (p.vowel) s.pop_back();
    const auto a = s.find('/'), b = s.rfind('/');
    p.name = s.substr(0, a);
    p.syllable = s.substr(a + 1, b - a - 1);
    p.word = s.substr(b + 1);
    p.context = "ctx-" + p.name;
    line.push_back(p);
  }
  line.push_back({"pau", false, "0", "0", "ctx-pau"});
  return line;
}

content::SungPhrase phrase(std::initializer_list<content::SungSyllable> syllables) {
  content::SungPhrase p{syllables, "words"};
  return p;
}

double frame_time(const PhrasePlan& plan, int frame) { return plan.start + frame * kFrame; }

// Start of the i-th phone that is a vowel.
double vowel_start(const PhrasePlan& plan, int which) {
  for (std::size_t i = 0; i < plan.phones.size(); ++i)
    if (plan.phones[i].vowel && which-- == 0) return frame_time(plan, plan.boundaries[i]);
  ADD_FAILURE() << "no such vowel";
  return NAN;
}

double pitch_at(const PhrasePlan& plan, double t) {
  return plan.semitones[static_cast<std::size_t>(std::floor((t - plan.start) / kFrame))];
}

// The pitch a listener hears between two moments: the vibrato's sway averages out.
double mean_pitch(const PhrasePlan& plan, double from, double to) {
  double sum = 0.0;
  int n = 0;
  for (double t = from; t < to; t += kFrame, ++n) sum += pitch_at(plan, t);
  return sum / n;
}

// Half the distance between the highest and lowest pitch between two moments, in cents.
double sway_cents(const PhrasePlan& plan, double from, double to) {
  double lo = 1e9, hi = -1e9;
  for (double t = from; t < to; t += kFrame) {
    lo = std::min(lo, pitch_at(plan, t));
    hi = std::max(hi, pitch_at(plan, t));
  }
  return 100.0 * (hi - lo) / 2;
}

// "Big go-ril-la": one word per syllable of Festival's, as the score has them.
const content::SungPhrase kBigGorilla =
    phrase({{"Big ", 72, 1.0, 1.5}, {"go", 67, 1.5, 1.75}, {"ril", 69, 1.75, 2.0}, {"la, ", 72, 2.0, 3.0}});
const PhoneLine kBigGorillaPhones =
    phones({"b/1/1", "ih/1/1+", "g/1/1", "g/2/2", "er/2/2+", "ih/3/2+", "l/4/2", "ax/4/2+"});

TEST(SungPlan, VowelsStartOnTheirNotesAndEveryPhoneHasItsFrames) {
  const PhrasePlan plan = voice::plan_phrase(kBigGorilla, kBigGorillaPhones, 0, kFrame);
  ASSERT_EQ(plan.boundaries.size(), plan.phones.size() + 1);
  for (std::size_t i = 0; i + 1 < plan.boundaries.size(); ++i)
    EXPECT_GE(plan.boundaries[i + 1] - plan.boundaries[i], kMinPhoneFrames) << plan.phones[i].name;
  const double onsets[] = {1.0, 1.5, 1.75, 2.0};
  for (int v = 0; v < 4; ++v) EXPECT_NEAR(vowel_start(plan, v), onsets[v], kFrame) << v;
  EXPECT_EQ(plan.phones.front().name, "pau");
  EXPECT_EQ(plan.phones.back().name, "pau");
  EXPECT_LT(plan.start, 1.0 - 0.05);  // the "b" comes before the beat
}

TEST(SungPlan, EachNoteIsSungAtItsPitchTransposedAndTheLineEndsWithABreath) {
  for (int transpose : {0, -12}) {
    const PhrasePlan plan = voice::plan_phrase(kBigGorilla, kBigGorillaPhones, transpose, kFrame);
    for (const content::SungSyllable& s : kBigGorilla.syllables)
      EXPECT_NEAR(mean_pitch(plan, s.on + 0.05, s.off - 0.05), s.key + transpose, 0.15) << s.text;
    // The last sung phone lets go before the note ends.
    const int last_sung_end = plan.boundaries[plan.phones.size() - 1];
    EXPECT_LT(frame_time(plan, last_sung_end), 3.0 - 0.15);
    EXPECT_GT(frame_time(plan, last_sung_end), 2.0 + 0.5);
  }
}

TEST(SungPlan, SyllablesFestivalCountsDifferentlyShareOrSpreadOverTheNotes) {
  // "fire" sung on two notes but said in one syllable: the vowel carries both pitches.
  const content::SungPhrase two_notes = phrase({{"fi", 64, 1.0, 1.5}, {"re", 67, 1.5, 2.5}});
  const PhrasePlan melisma = voice::plan_phrase(two_notes, phones({"f/1/1", "ay/1/1+", "r/1/1"}), 0, kFrame);
  ASSERT_EQ(melisma.notes.size(), 2u);
  EXPECT_NEAR(pitch_at(melisma, 1.25), 64, 0.2);
  EXPECT_NEAR(mean_pitch(melisma, 1.6, 2.2), 67, 0.15);

  // "every" on one note but said in three syllables: they follow each other within it.
  const content::SungPhrase one_note = phrase({{"every ", 60, 1.0, 2.0}});
  const PhrasePlan shared = voice::plan_phrase(one_note, phones({"eh/1/1+", "v/2/1", "er/2/1+", "iy/3/1+"}), 0, kFrame);
  // the line starts on a vowel, which comes in as early as a line's first consonants would
  // (its quiet way out of silence before the line's first sound)
  EXPECT_NEAR(vowel_start(shared, 0), shared.first_sound - 0.035, kFrame);
  EXPECT_LT(shared.first_sound, 1.0 - 0.05);
  EXPECT_GT(vowel_start(shared, 1), vowel_start(shared, 0));
  EXPECT_GT(vowel_start(shared, 2), vowel_start(shared, 1));
  EXPECT_LT(vowel_start(shared, 2), 2.0);

  // Words that do not pair up (Festival reads two where the score has one) still plan.
  const PhrasePlan fallback = voice::plan_phrase(phrase({{"hel", 60, 1.0, 1.5}, {"lo ", 62, 1.5, 2.0}}),
                                                 phones({"hh/1/1", "eh/1/1+", "l/2/2", "ow/2/2+"}), 0, kFrame);
  EXPECT_NEAR(vowel_start(fallback, 1), 1.5, kFrame);
}

TEST(SungPlan, AHeldNoteSwaysAfterItsOnsetAndTheLineBeginsItsLeadBeforeTheBeat) {
  const PhrasePlan plan = voice::plan_phrase(kBigGorilla, kBigGorillaPhones, 0, kFrame);
  // "la" is held for a second: steady as it begins, then a sung vibrato of about +-40 cents
  EXPECT_LT(sway_cents(plan, 2.0, 2.12), 15.0);
  EXPECT_GT(sway_cents(plan, 2.4, 2.75), 30.0);
  EXPECT_LT(sway_cents(plan, 2.4, 2.75), 55.0);
  // the line's first sound, its "b", begins the line's lead before the first beat, whatever
  // its length in speech, so that the display can start the wipe with it
  EXPECT_NEAR(plan.first_sound, 1.0 - content::kLineLead, 0.031);
  // the voice's way out of silence and the b's silent closure come first, so the line is
  // heard from the burst
  EXPECT_NEAR(frame_time(plan, plan.boundaries[1]), plan.first_sound - 0.145, kFrame);
  EXPECT_NEAR(frame_time(plan, plan.boundaries[plan.phones.size() - 1]), plan.last_sound, kFrame);

  // a correction heard on the sung line moves the first syllable and holds the last note; the
  // other vowels stay on their beats
  const PhrasePlan moved = voice::plan_phrase(kBigGorilla, kBigGorillaPhones, 0, kFrame, {0.04, 0.1});
  EXPECT_NEAR(frame_time(moved, moved.boundaries[1]), frame_time(plan, plan.boundaries[1]) - 0.04, kFrame);
  EXPECT_NEAR(vowel_start(moved, 0), vowel_start(plan, 0) - 0.04, kFrame);
  for (int k = 1; k < 3; ++k) EXPECT_NEAR(vowel_start(moved, k), vowel_start(plan, k), kFrame) << k;
  EXPECT_NEAR(moved.last_sound, plan.last_sound + 0.1, 1e-9);
  EXPECT_NEAR(frame_time(moved, moved.boundaries[moved.phones.size() - 1]), moved.last_sound, kFrame);
}

TEST(SungPlan, ConsonantsBeforeABeatAreSungLongerThanSpokenWhereTheNoteBeforeLeavesRoom) {
  // "big dog": the "d" takes 0.06 s in speech; sung, half as long again, ending on the beat
  PhoneLine said = phones({"b/1/1", "ih/1/1+", "g/1/1", "d/2/2", "ao/2/2+", "g/2/2"});
  for (Phone& p : said)
    if (p.name != "pau") p.seconds = 0.06;
  const auto d_start = [](const PhrasePlan& plan) -> double {
    for (std::size_t i = 0; i < plan.phones.size(); ++i)
      if (plan.phones[i].name == "d") return frame_time(plan, plan.boundaries[i]);
    ADD_FAILURE() << "no d";
    return NAN;
  };
  const PhrasePlan roomy = voice::plan_phrase(phrase({{"big ", 67, 1.0, 2.0}, {"dog", 69, 2.0, 3.0}}), said, 0, kFrame);
  EXPECT_NEAR(vowel_start(roomy, 1), 2.0, kFrame);
  EXPECT_NEAR(d_start(roomy), 2.0 - 1.5 * 0.06, kFrame);
  // a quick note before it leaves the consonant at most 40 % of that note (here 0.08 s)
  const PhrasePlan quick = voice::plan_phrase(phrase({{"big ", 67, 1.8, 2.0}, {"dog", 69, 2.0, 3.0}}), said, 0, kFrame);
  EXPECT_NEAR(vowel_start(quick, 1), 2.0, kFrame);
  EXPECT_NEAR(d_start(quick), 2.0 - 0.4 * 0.2, kFrame);
}

TEST(SungPlan, ALineWithoutPhonesIsRefused) {
  EXPECT_THROW((void)voice::plan_phrase(kBigGorilla, PhoneLine{{"pau", false, "0", "0", "x"}}, 0, kFrame),
               std::runtime_error);
}

TEST(FestivalPhones, DumpIsReadLineByLineAndWordsLoseTheirMarks) {
  const auto lines = voice::parse_phone_dump(
      "noise\nline\nseg pau - 0 0 0 2000000 x^x-pau+b=ih@x\nseg b - _12 _6 2000000 2395833 x^pau-b+ih=g@1\n"
      "line\nseg ih + _3 _2 0 1 pau^b-ih+g=g@2\n");
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size(), 2u);
  EXPECT_EQ(lines[0][1].name, "b");
  EXPECT_EQ(lines[0][1].syllable, "_12");
  EXPECT_EQ(lines[0][1].context, "x^pau-b+ih=g@1");
  EXPECT_TRUE(lines[1][0].vowel);
  EXPECT_THROW((void)voice::parse_phone_dump("seg b - _1 _1 0 1 ctx\n"), std::runtime_error);
  EXPECT_EQ(voice::words_for_festival("Big go-ril-la, boom, \"boom\"; don't!"), "Big go ril la boom boom don't");
}

}  // namespace
}  // namespace lullabo::content_test
