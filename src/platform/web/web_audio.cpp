/*
 * Plays sounds through the page, which knows sounds and channels by number. Loading looks a path
 * up in the table of lengths and asks the page for a sound; playing it gives a channel that is
 * also listed in a map by its number. When the page reports an end, the number is looked up there
 * on the event loop and the channel completes. The C++ objects own their numbers and free them
 * when destroyed.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>
#include <sstream>

#include "platform/debug.h"
#include "platform/number.h"

EM_JS(int, lullabo_js_sound_load, (const char* url), { return LullaboPage.soundLoad(UTF8ToString(url)); });
EM_JS(void, lullabo_js_sound_free, (int id), { LullaboPage.soundFree(id); });
EM_JS(int, lullabo_js_channel_play, (int sound, double start_ms, int times, double length_ms),
      { return LullaboPage.channelPlay(sound, start_ms, times, length_ms); });
EM_JS(double, lullabo_js_channel_position, (int id), { return LullaboPage.channelPosition(id); });
EM_JS(void, lullabo_js_channel_stop, (int id), { LullaboPage.channelStop(id); });
EM_JS(int, lullabo_js_channel_playing, (int id), { return LullaboPage.channelPlaying(id); });
EM_JS(void, lullabo_js_channel_free, (int id), { LullaboPage.channelFree(id); });
EM_JS(void, lullabo_js_stop_all, (), { LullaboPage.stopAll(); });

namespace lullabo {

SoundLengths parse_sound_lengths(const std::string& text) {
  SoundLengths out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string path, ms, header;
    // A line with fewer than three fields is skipped, as is one whose ms is no number. A header
    // that is no number only leaves header_ms empty, and a path listed twice keeps its last line.
    if (!std::getline(fields, path, '\t') || !std::getline(fields, ms, '\t') || !std::getline(fields, header)) continue;
    const std::optional<double> n = parse_number(ms);
    if (!n) continue;
    out[path] = {*n, parse_number(header)};
  }
  return out;
}

std::string library_sound_path(std::string_view name) { return "library/" + std::string(name) + ".mp3"; }

namespace {
// Channels by the page's number, for its ends; the event thread alone touches it.
std::map<int, std::weak_ptr<SoundChannel>>& channels() {
  static std::map<int, std::weak_ptr<SoundChannel>> c;
  return c;
}
// The page reports an end with a number alone, through a static function, so the loop has to be
// reachable from here. It is set while a WebAudio lives and null after.
EventLoop* g_loop = nullptr;
}  // namespace

class WebAudio::WebChannel final : public SoundChannel {
 public:
  explicit WebChannel(int id) : id_(id) {}
  ~WebChannel() override {
    lullabo_js_channel_free(id_);
    // Without this the map would keep a dead entry for each channel ever played.
    channels().erase(id_);
  }
  double position() const override { return lullabo_js_channel_position(id_); }
  void stop() override { lullabo_js_channel_stop(id_); }
  bool playing() const override { return lullabo_js_channel_playing(id_) != 0; }
  void ended() { complete(); }

 private:
  int id_;
};

class WebAudio::WebSound final : public Sound {
 public:
  WebSound(int id, double length_ms) : id_(id), length_ms_(length_ms) {}
  ~WebSound() override { lullabo_js_sound_free(id_); }
  ChannelPtr play(double start_ms, int times) override {
    const int id = lullabo_js_channel_play(id_, start_ms, times, length_ms_);
    // The page answers 0 when it starts no channel.
    if (!id) return nullptr;
    auto channel = std::make_shared<WebChannel>(id);
    // Held weakly, so the map keeps no channel alive: when the caller drops the last pointer, the
    // page's channel is freed.
    channels()[id] = channel;
    return channel;
  }
  double length_ms() const override { return length_ms_; }

 private:
  int id_;
  double length_ms_;
};

// The table is kept by reference and must outlive this object.
WebAudio::WebAudio(EventLoop& loop, std::string url_root, const SoundLengths& lengths)
    : loop_(loop), url_root_(std::move(url_root)), lengths_(lengths) {
  g_loop = &loop_;
}

WebAudio::~WebAudio() {
  lullabo_js_stop_all();
  g_loop = nullptr;
}

void WebAudio::channel_ended(int id) {
  if (!g_loop) return;
  g_loop->post([id] {
    // Looked up when the task runs, not when it is posted, as the channel may have been destroyed
    // in between.
    const auto it = channels().find(id);
    if (it == channels().end()) return;
    // The lock keeps the channel alive through its own completion, even if a handler drops the
    // last other pointer. The cast holds because only WebSound::play() fills the map.
    if (auto c = it->second.lock()) static_cast<WebChannel&>(*c).ended();
  });
}

SoundPtr WebAudio::library_sound(std::string_view name) { return load(library_sound_path(name)); }

SoundPtr WebAudio::load(const std::string& path) {
  // The key is the path without url_root_, which is added only for the fetch.
  const auto it = lengths_.find(path);
  if (it == lengths_.end()) {
    debug_line("Sound file not loaded: " + path + ": no such sound among the page's files");
    return nullptr;
  }
  return std::make_shared<WebSound>(lullabo_js_sound_load((url_root_ + path).c_str()), it->second.ms);
}

void WebAudio::stop_all() { lullabo_js_stop_all(); }

}  // namespace lullabo
