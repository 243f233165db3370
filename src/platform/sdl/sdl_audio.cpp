#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/debug.h"
#include "platform/safe_file.h"
#include "platform/sdl/position_smoother.h"

namespace lullabo {
namespace {

// A sound file for SDL_mixer to read as it plays, opened as the app's content
// is: a FIFO or a device in its place is refused rather than waited on.
SDL_RWops* open_sound_file(const std::string& path, std::string& fault) {
  Fd fd = open_content(path, fault);
  if (!fd) return nullptr;
  std::FILE* file = ::fdopen(fd.get(), "rb");
  if (!file) {
    fault = std::strerror(errno);
    return nullptr;
  }
  fd.release();
  SDL_RWops* rw = SDL_RWFromFP(file, SDL_TRUE);
  if (!rw) {
    std::fclose(file);
    fault = SDL_GetError();
  }
  return rw;
}

// A sound decoded into memory, in the device's format.
struct Pcm {
  Mix_Chunk* chunk = nullptr;
  double length_ms = 0;
  ~Pcm() { Mix_FreeChunk(chunk); }
};

// A file that streams through the music stream.
struct Stream {
  Mix_Music* music = nullptr;
  double length_ms = 0;
  ~Stream() { Mix_FreeMusic(music); }
};

class ChunkChannel;
class MusicChannel;

// SDL_mixer's hooks take no user data; the open mixer is reached through this.
std::atomic<SdlAudio::Mixer*> g_mixer{nullptr};

void on_channel_finished(int channel);
void on_music_finished();

}  // namespace

// Shared from the start, so that a hook can post a weak pointer to it: news that arrives after the
// mixer is gone does nothing.
struct SdlAudio::Mixer : std::enable_shared_from_this<Mixer> {
  Mixer(EventLoop& l, std::string r) : loop(l), root(std::move(r)) {}
  ~Mixer();

  std::shared_ptr<Pcm> decode(const std::string& path);
  std::string resolve(const std::string& path) const {
    return std::filesystem::path(path).is_absolute() ? path : (std::filesystem::path(root) / path).string();
  }
  // Per-play chunk headers until their finish arrives; the map keeps their channels alive.
  void chunk_finished(Mix_Chunk* header);
  void music_finished(std::uint64_t id);
  int play_chunk(Mix_Chunk* header, int loops);

  EventLoop& loop;
  std::string root;
  // At 44100 Hz with 4-byte frames this is 176.4.
  double bytes_per_ms = 0;
  int frame_bytes = 4;
  bool dummy = false;
  // Decoded sounds, by file, for as long as a sound or a channel holds them:
  // an animal's tap sounds are decoded once while its song plays, and go with it.
  std::map<std::string, std::weak_ptr<Pcm>, std::less<>> pcm_cache;
  // Null both for a file never decoded and for one whose samples are gone; the dead entry stays
  // until decode() sweeps it.
  std::shared_ptr<Pcm> cached(const std::string& path) {
    const auto it = pcm_cache.find(path);
    return it == pcm_cache.end() ? nullptr : it->second.lock();
  }
  // Owns the headers: each is freed when its finish is handled, or with the mixer.
  std::unordered_map<Mix_Chunk*, std::shared_ptr<ChunkChannel>> plays;
  std::shared_ptr<MusicChannel> music;  // the channel on the music stream while it plays
  // Written by play() and read by the finish hook, which may run on SDL's audio thread, hence
  // atomic.
  std::atomic<std::uint64_t> music_id{0};
  int channels = SdlAudio::kMixChannels;
};

namespace {

// SDL_mixer's level for a channel's volume.
int mix_level(double volume) { return int(std::lround(volume * MIX_MAX_VOLUME)); }

class ChunkChannel final : public SoundChannel, public std::enable_shared_from_this<ChunkChannel> {
 public:
  ChunkChannel(std::shared_ptr<SdlAudio::Mixer> m, std::shared_ptr<Pcm> pcm, double start_ms, int times)
      : m_(std::move(m)), pcm_(std::move(pcm)), start_(start_ms), times_(times), started_(m_->loop.now()) {}

  // A 1000 ms sound started at 2500 ms with 4 times skips 2 passes and begins 500 ms into the
  // third; one full pass follows.
  void begin() {
    const double len = pcm_->length_ms;
    // A sound without length counts as all passes skipped, which ends it below instead of dividing
    // by zero.
    const int skipped = len > 0 ? int(std::floor(start_ / len)) : times_;
    const int passes = times_ - skipped;
    if (passes <= 0 || pcm_->chunk->alen == 0) {
      // Posted, so that completion comes after play() has handed the channel to its caller; a stop
      // in between cancels it.
      m_->loop.post([self = shared_from_this()] {
        if (self->playing_) self->finish();
      });
      return;
    }
    const double offset_ms = start_ - skipped * len;
    // Rounded down to a whole frame, since a cut inside one would mix up left and right samples.
    // 500 ms at 176.4 bytes per ms gives frame 22050, byte 88200.
    const Uint32 offset = Uint32(std::floor(offset_ms * m_->bytes_per_ms / m_->frame_bytes)) * m_->frame_bytes;
    // From the first byte one looping header does for all passes. SDL_mixer counts repeats here,
    // so 3 passes are 2 loops.
    if (offset == 0 || offset >= pcm_->chunk->alen) {
      start_pass(0, passes - 1);
    } else {
      // Looping this header would repeat only the tail, so it plays once and the full passes wait
      // for header_done().
      passes_left_ = passes - 1;
      start_pass(offset, 0);
    }
  }

  // Counts time since the start, as the samples are in memory. The cap just under the total keeps
  // the end from wrapping to 0: 2 passes of 1000 ms read almost 1000 at the end.
  double position() const override {
    if (!playing_) return end_pos_;
    const double len = pcm_->length_ms;
    const double at = start_ + to_ms(m_->loop.now() - started_);
    return len > 0 ? std::fmod(std::min(at, len * times_ - 1e-9), len) : 0;
  }

  void stop() override {
    if (!playing_) return;
    end_pos_ = position();
    playing_ = false;
    // Its finish hook runs now, inside the halt; the mixer drops it since this channel stopped.
    if (current_ && Mix_GetChunk(channel_) == current_ && Mix_Playing(channel_)) Mix_HaltChannel(channel_);
  }
  bool playing() const override { return playing_; }
  void set_volume(double level) override {
    SoundChannel::set_volume(level);
    if (current_ && Mix_GetChunk(channel_) == current_) Mix_Volume(channel_, mix_level(volume_));
  }

  // The mixer's news that the header this channel played has ended.
  void header_done(Mix_Chunk* header) {
    // The header is already freed by now, so only its address is compared.
    if (header != current_) return;
    current_ = nullptr;
    if (!playing_) return;
    if (passes_left_ > 0) {
      const int loops = passes_left_ - 1;
      passes_left_ = 0;
      start_pass(0, loops);
    } else {
      finish();
    }
  }

 private:
  void start_pass(Uint32 offset, int loops) {
    Mix_Chunk* header = Mix_QuickLoad_RAW(pcm_->chunk->abuf + offset, pcm_->chunk->alen - offset);
    const int ch = header ? m_->play_chunk(header, loops) : -1;
    if (ch < 0) {
      if (header) Mix_FreeChunk(header);
      debug_line(std::string("Sound not played: ") + Mix_GetError());
      playing_ = false;  // a channel that cannot sound ends silently, as if stopped
      return;
    }
    current_ = header;
    channel_ = ch;
    Mix_Volume(ch, mix_level(volume_));  // a channel keeps the level of whatever played on it last
    m_->plays[header] = shared_from_this();
  }

  void finish() {
    playing_ = false;
    end_pos_ = pcm_->length_ms;
    complete();
  }

  // Declared before pcm_ and so released after it: the samples are freed while the mixer is still
  // open.
  std::shared_ptr<SdlAudio::Mixer> m_;
  std::shared_ptr<Pcm> pcm_;
  double start_;
  int times_;
  Micros started_;
  bool playing_ = true;
  double end_pos_ = 0;
  int passes_left_ = 0;  // full passes still to start after the current header
  Mix_Chunk* current_ = nullptr;
  int channel_ = -1;
};

class MusicChannel final : public SoundChannel {
 public:
  MusicChannel(std::shared_ptr<SdlAudio::Mixer> m, std::shared_ptr<Stream> s, double start_ms, int times,
               std::uint64_t id)
      : m_(std::move(m)), s_(std::move(s)), times_(times), id_(id), start_(start_ms), started_(m_->loop.now()) {
    smoother_.reset(start_ms, started_);
  }

  std::uint64_t id() const { return id_; }

  // Asks the decoder where it is and smooths the answer. Each call also updates the pass count,
  // which is why those fields are mutable.
  double position() const override {
    if (!playing_) return end_pos_;
    const double len = s_->length_ms;
    double raw = Mix_GetMusicPosition(s_->music) * 1000;
    double total;
    if (raw < 0) {
      total = start_ + to_ms(m_->loop.now() - started_);  // the decoder cannot tell: count time
    } else {
      // A fall of more than half the length means a new pass. In a 60000 ms song, going from 59900
      // to 20 counts one and gives 60020; a small step back does not.
      if (len > 0 && raw + len / 2 < last_raw_) ++pass_;  // the stream went round to its start
      last_raw_ = raw;
      total = smoother_.sample(pass_ * len + raw, m_->loop.now());
    }
    return len > 0 ? std::fmod(std::min(total, len * times_ - 1e-9), len) : total;
  }

  void stop() override {
    if (!playing_) return;
    end_pos_ = position();
    playing_ = false;
    if (m_->music.get() == this) {
      const auto keep = m_->music;
      m_->music.reset();
      Mix_HaltMusic();  // its hook runs now and is dropped: this channel stopped
    }
  }
  bool playing() const override { return playing_; }
  void set_volume(double level) override {
    SoundChannel::set_volume(level);
    if (playing_ && m_->music.get() == this) Mix_VolumeMusic(mix_level(volume_));
  }

  void finish() {
    playing_ = false;
    end_pos_ = s_->length_ms;
    complete();
  }

 private:
  std::shared_ptr<SdlAudio::Mixer> m_;
  std::shared_ptr<Stream> s_;
  int times_;
  std::uint64_t id_;
  double start_;
  Micros started_;
  bool playing_ = true;
  double end_pos_ = 0;
  mutable PositionSmoother smoother_;
  mutable int pass_ = 0;
  mutable double last_raw_ = 0;
};

class PcmSound final : public Sound {
 public:
  PcmSound(std::shared_ptr<SdlAudio::Mixer> m, std::shared_ptr<Pcm> pcm) : m_(std::move(m)), pcm_(std::move(pcm)) {}
  ChannelPtr play(double start_ms, int times) override {
    auto ch = std::make_shared<ChunkChannel>(m_, pcm_, std::max(0.0, start_ms), std::max(1, times));
    // Not done in the constructor, because begin() needs shared_from_this(), which works only once
    // a shared pointer owns the channel.
    ch->begin();
    return ch;
  }
  double length_ms() const override { return pcm_->length_ms; }

 private:
  std::shared_ptr<SdlAudio::Mixer> m_;
  std::shared_ptr<Pcm> pcm_;
};

class StreamSound final : public Sound {
 public:
  StreamSound(std::shared_ptr<SdlAudio::Mixer> m, std::shared_ptr<Stream> s) : m_(std::move(m)), s_(std::move(s)) {}
  ChannelPtr play(double start_ms, int times) override {
    // One music stream: a song that is playing gives way, and reports no end.
    if (m_->music) m_->music->stop();
    const std::uint64_t id = ++m_->music_id;
    start_ms = std::max(0.0, start_ms);
    auto ch = std::make_shared<MusicChannel>(m_, s_, start_ms, std::max(1, times), id);
    Mix_VolumeMusic(MIX_MAX_VOLUME);  // each song starts at full level
    if (Mix_FadeInMusicPos(s_->music, std::max(1, times), 0, start_ms / 1000.0) != 0) {
      debug_line(std::string("Sound not played: ") + Mix_GetError());
      ch->stop();
      return ch;
    }
    m_->music = ch;
    return ch;
  }
  double length_ms() const override { return s_->length_ms; }

 private:
  std::shared_ptr<SdlAudio::Mixer> m_;
  std::shared_ptr<Stream> s_;
};

void on_channel_finished(int channel) {
  SdlAudio::Mixer* m = g_mixer.load();
  if (!m) return;
  // Read now, since the channel may hold another header by the time the loop gets to the news.
  Mix_Chunk* header = Mix_GetChunk(channel);
  m->loop.post_from_any_thread([weak = m->weak_from_this(), header] {
    if (auto mixer = weak.lock()) mixer->chunk_finished(header);
  });
}

void on_music_finished() {
  SdlAudio::Mixer* m = g_mixer.load();
  if (!m) return;
  const std::uint64_t id = m->music_id.load();
  m->loop.post_from_any_thread([weak = m->weak_from_this(), id] {
    if (auto mixer = weak.lock()) mixer->music_finished(id);
  });
}

}  // namespace

SdlAudio::Mixer::~Mixer() {
  // Unhooked under the audio lock first, so no hook runs from here on.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  // Sounds and channels hold the mixer, so closing waits for the last of them.
  g_mixer = nullptr;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [header, ch] : plays) Mix_FreeChunk(header);
  plays.clear();
  music.reset();
  pcm_cache.clear();
  Mix_CloseAudio();
}

// Takes any free channel. On failure it doubles the number, 32 to 64 the first time, and tries
// once more; -1 means that failed too.
int SdlAudio::Mixer::play_chunk(Mix_Chunk* header, int loops) {
  int ch = Mix_PlayChannel(-1, header, loops);
  if (ch < 0) {
    channels *= 2;
    Mix_AllocateChannels(channels);
    ch = Mix_PlayChannel(-1, header, loops);
  }
  return ch;
}

void SdlAudio::Mixer::chunk_finished(Mix_Chunk* header) {
  auto it = plays.find(header);
  if (it == plays.end()) return;
  // Taken out of the map before header_done(), which may start another pass and list a new header,
  // perhaps at the address just freed.
  const std::shared_ptr<ChunkChannel> ch = std::move(it->second);
  plays.erase(it);
  Mix_FreeChunk(header);  // the header only: its samples belong to the decoded sound
  ch->header_done(header);
}

void SdlAudio::Mixer::music_finished(std::uint64_t id) {
  if (!music || music->id() != id) return;
  // The hook of a song that ended just as the next one started reads the new
  // id: the stream still playing shows that this end was not the new song's.
  if (Mix_PlayingMusic()) return;
  // Cleared before finish(), so that a song started in answer to the completion does not find this
  // one still in place and stop it.
  const std::shared_ptr<MusicChannel> ch = std::move(music);
  ch->finish();
}

std::shared_ptr<Pcm> SdlAudio::Mixer::decode(const std::string& path) {
  if (std::shared_ptr<Pcm> pcm = cached(path)) return pcm;
  std::erase_if(pcm_cache, [](const auto& entry) { return entry.second.expired(); });
  std::string fault;
  SDL_RWops* rw = open_sound_file(path, fault);
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    debug_line("Sound file not loaded: " + path + ": " + (rw ? Mix_GetError() : fault));
    return nullptr;
  }
  auto pcm = std::make_shared<Pcm>();
  pcm->chunk = chunk;
  pcm->length_ms = chunk->alen / bytes_per_ms;
  pcm_cache.emplace(path, pcm);
  return pcm;
}

// Tries the real device, then the dummy driver. The hint has to be set before the second attempt,
// as SDL picks its driver when audio is initialised.
std::unique_ptr<SdlAudio> SdlAudio::open(EventLoop& loop, std::string root_dir) {
  auto try_open = [] {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  };
  Mix_Init(MIX_INIT_MP3);
  bool dummy = false;
  if (!try_open()) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    dummy = true;
    if (!try_open()) return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // SDL may have chosen the dummy driver by itself on the first attempt.
  dummy = dummy || (driver && std::string_view(driver) == "dummy");
  auto mixer = std::make_shared<Mixer>(loop, std::move(root_dir));
  int freq = kSampleRate, channels = 2;
  Uint16 format = MIX_DEFAULT_FORMAT;
  // Byte offsets and lengths follow the format the device really has: 16 bits and 2 channels make
  // frames of 4 bytes.
  Mix_QuerySpec(&freq, &format, &channels);
  mixer->frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  mixer->bytes_per_ms = freq * mixer->frame_bytes / 1000.0;
  mixer->dummy = dummy;
  Mix_AllocateChannels(mixer->channels);
  // Set before the hooks are installed, as they find the mixer through it.
  g_mixer = mixer.get();
  Mix_ChannelFinished(on_channel_finished);
  Mix_HookMusicFinished(on_music_finished);
  return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(mixer)));
}

// Sounds still held elsewhere keep the mixer open after this, but silent.
SdlAudio::~SdlAudio() { stop_all(); }

bool SdlAudio::on_dummy_driver() const { return mixer_->dummy; }

bool SdlAudio::song_playing() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

// Decoded whatever its length, so it never takes the music stream from a song.
SoundPtr SdlAudio::library_sound(std::string_view name) {
  auto pcm = mixer_->decode(mixer_->resolve("library/" + std::string(name) + ".mp3"));
  return pcm ? std::make_shared<PcmSound>(mixer_, pcm) : nullptr;
}

SoundPtr SdlAudio::load(const std::string& path) {
  const std::string file = mixer_->resolve(path);
  if (std::shared_ptr<Pcm> pcm = mixer_->cached(file)) return std::make_shared<PcmSound>(mixer_, pcm);
  std::string fault;
  SDL_RWops* rw = open_sound_file(file, fault);
  Mix_Music* music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
  if (!music) {
    debug_line("Sound file not loaded: " + file + ": " + (rw ? Mix_GetError() : fault));
    return nullptr;
  }
  const double seconds = Mix_MusicDuration(music);
  if (seconds >= kStreamFromSeconds) {
    auto stream = std::make_shared<Stream>();
    stream->music = music;
    stream->length_ms = seconds * 1000;
    return std::make_shared<StreamSound>(mixer_, stream);
  }
  Mix_FreeMusic(music);
  auto pcm = mixer_->decode(file);
  return pcm ? std::make_shared<PcmSound>(mixer_, pcm) : nullptr;
}

void SdlAudio::stop_all() {
  std::vector<std::shared_ptr<ChunkChannel>> playing;
  // Works on a copy with its own references; the entries leave the map later, when their posted
  // finishes arrive.
  for (auto& [header, ch] : mixer_->plays) playing.push_back(ch);
  for (auto& ch : playing) ch->stop();
  if (mixer_->music) mixer_->music->stop();
}

}  // namespace lullabo
