// lullabo-sfx: generates every tap sound from its recipe.
//
//   lullabo-sfx --recipes effects.json --soundfont GM.sf2 --out DIR --cache DIR --stamp FILE
//
// Each stem's output is remade only when its recipe (or one it uses), its variant or the
// generator itself changed; the cache folder remembers what each output was made from.

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/file_util.h"
#include "content/loudness.h"
#include "content/mp3.h"
#include "sfx/effect_renderer.h"
#include "sfx/recipe.h"

namespace {

namespace fs = std::filesystem;
using namespace lullabo;

// A little below the songs' loudness: a tap sound sits on top of the music without startling.
constexpr double kEffectLufs = -20.0;
// Passed to content::normalise together with kEffectLufs for every effect.
constexpr double kPeakCeilingDbfs = -3.0;
constexpr double kEdgeFadeSeconds = 0.003;
// An effect outside these limits is reported as a failure, not trimmed or padded. The error text
// in run spells both numbers out, so they have to change together.
constexpr double kMinSeconds = 0.2;
constexpr double kMaxSeconds = 3.0;
constexpr content::Mp3Quality kEffectQuality{4, 2};
constexpr double kGmTailSeconds = 1.5;
constexpr double kGmReverbLevel = 0.25;

struct Options {
  std::string recipes, soundfont, out, cache, stamp;
};

Options parse_options(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) throw std::runtime_error("missing value after " + a);
    const std::string v = argv[++i];
    if (a == "--recipes") o.recipes = v;
    else if (a == "--soundfont") o.soundfont = v;
    else if (a == "--out") o.out = v;
    else if (a == "--cache") o.cache = v;
    else if (a == "--stamp") o.stamp = v;
    else throw std::runtime_error("unknown option " + a);
  }
  if (o.recipes.empty() || o.soundfont.empty() || o.out.empty() || o.cache.empty())
    throw std::runtime_error("usage: lullabo-sfx --recipes R --soundfont F --out DIR --cache DIR [--stamp FILE]");
  return o;
}

struct Job {
  std::string stem;
  std::string key;  // everything the output depends on
  sfx::Variant variant;
};

// Identifies this build of the generator: a rebuilt generator may sound different, so every
// effect is remade after it.
std::string generator_identity() {
  std::error_code ec;
  const fs::path self = fs::canonical("/proc/self/exe", ec);
  if (ec) return "unknown";
  const auto stamp = fs::last_write_time(self, ec).time_since_epoch().count();
  return std::to_string(fs::file_size(self, ec)) + ":" + std::to_string(stamp);
}

int run(const Options& o) {
  const std::string identity = generator_identity();
  const nlohmann::json doc = nlohmann::json::parse(content::read_text_file(o.recipes));
  const nlohmann::json& recipes = doc.at("recipes");
  std::vector<Job> jobs;
  std::set<std::string> wanted;
  for (const auto& [stem, use] : doc.at("sounds").items()) {
    Job job{stem, "", sfx::parse_variant(use)};
    if (!recipes.contains(job.variant.recipe))
      throw std::runtime_error("sound \"" + stem + "\" names no recipe \"" + job.variant.recipe + "\"");
    job.key = identity + "\n" + use.dump() + "\n";
    for (const std::string& name : sfx::recipe_closure(recipes, job.variant.recipe))
      job.key += recipes.contains(name) ? recipes.at(name).dump() + "\n" : name + " is missing\n";
    wanted.insert(stem + ".mp3");
    const fs::path out = fs::path(o.out) / (stem + ".mp3");
    const fs::path cached = fs::path(o.cache) / (stem + ".key");
    std::error_code ec;
    if (fs::exists(out, ec) && fs::exists(cached, ec) && content::read_text_file(cached) == job.key) continue;
    jobs.push_back(std::move(job));
  }

  content::SynthSettings gm_settings;
  gm_settings.reverb.level = kGmReverbLevel;
  const sfx::GmRenderer gm = sfx::own_synth_renderer(o.soundfont, gm_settings, kGmTailSeconds);

  std::atomic<std::size_t> next{0};
  std::mutex report_mutex;
  std::vector<std::string> failures;
  const auto worker = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      const Job& job = jobs[i];
      try {
        const sfx::Recipe recipe = sfx::varied(sfx::parse_recipe(recipes, job.variant.recipe), job.variant);
        content::AudioBuffer audio = sfx::render_effect(recipe, job.variant.seed, gm);
        if (audio.seconds() < kMinSeconds || audio.seconds() > kMaxSeconds)
          throw std::runtime_error("lasts " + std::to_string(audio.seconds()) + " s, outside 0.2 to 3 s");
        content::normalise(audio, kEffectLufs, kPeakCeilingDbfs);
        content::fade_edges(audio, kEdgeFadeSeconds, kEdgeFadeSeconds);
        content::write_mp3(fs::path(o.out) / (job.stem + ".mp3"), audio, kEffectQuality);
        content::write_if_changed(fs::path(o.cache) / (job.stem + ".key"), job.key);
      } catch (const std::exception& e) {
        std::lock_guard lock(report_mutex);
        failures.push_back(job.stem + ": " + e.what());
      }
    }
  };
  const unsigned threads = std::max(1U, std::min<unsigned>(std::thread::hardware_concurrency(), 8U));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  if (!failures.empty()) {
    for (const std::string& f : failures) std::fprintf(stderr, "lullabo-sfx: %s\n", f.c_str());
    return 1;
  }

  // Outputs of stems no longer listed would be stale files the app never asks for.
  std::error_code ec;
  if (fs::exists(o.out, ec))
    for (const fs::directory_entry& e : fs::directory_iterator(o.out))
      if (e.path().extension() == ".mp3" && wanted.count(e.path().filename().string()) == 0) fs::remove(e.path());
  if (!o.stamp.empty()) content::write_if_changed(o.stamp, std::to_string(wanted.size()) + " sounds\n");
  std::printf("lullabo-sfx: %zu of %zu sounds made\n", jobs.size(), wanted.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parse_options(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lullabo-sfx: %s\n", e.what());
    return 1;
  }
}
