/*
 * Encodes interleaved float samples to MP3 with LAME and decodes MP3 files to the same kind of
 * buffer with mpg123. Encoding gathers the whole stream in memory, because its first frame can
 * only be completed after the last samples have been flushed; writing to disk is a separate step
 * on top. Decoding fixes the accepted output formats before opening the file, then appends blocks
 * until the stream ends. Both library handles sit in unique_ptrs, so a throw at any point releases
 * them.
 */
#include "content/mp3.h"

#include <lame/lame.h>
#include <mpg123.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "content/file_util.h"

namespace lullabo::content {

namespace {

// Sets the size of the output buffer too: mp3_buffer_size(8192) is 10240 + 7200 = 17440 bytes.
constexpr std::size_t kEncodeChunkFrames = 8192;

struct LameDeleter {
  void operator()(lame_global_flags* g) const { lame_close(g); }
};

struct Mpg123Deleter {
  void operator()(mpg123_handle* h) const {
    mpg123_close(h);
    mpg123_delete(h);
  }
};

// LAME's worst-case output size for n input frames.
std::size_t mp3_buffer_size(std::size_t frames) { return frames * 5 / 4 + 7200; }

}  // namespace

std::vector<std::uint8_t> encode_mp3(const AudioBuffer& audio, const Mp3Quality& quality) {
  std::unique_ptr<lame_global_flags, LameDeleter> lame(lame_init());
  if (!lame) throw std::runtime_error("LAME: cannot initialise");
  lame_set_num_channels(lame.get(), audio.channels);
  lame_set_in_samplerate(lame.get(), audio.sample_rate);
  // Same rate as the input; left unset, LAME may choose a lower one and resample.
  lame_set_out_samplerate(lame.get(), audio.sample_rate);
  lame_set_mode(lame.get(), audio.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_VBR(lame.get(), vbr_default);
  lame_set_VBR_q(lame.get(), quality.vbr_quality);
  lame_set_quality(lame.get(), quality.algorithm);
  // Makes LAME reserve the first frame for the tag that is copied in at the end.
  lame_set_bWriteVbrTag(lame.get(), 1);
  // Applies the settings above, so it has to follow all of them and come before the first encode
  // call.
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME: bad parameters");

  std::vector<std::uint8_t> out;
  std::vector<unsigned char> chunk(mp3_buffer_size(kEncodeChunkFrames));
  const std::size_t frames = audio.frames();
  std::vector<float> left(kEncodeChunkFrames);
  std::vector<float> right(kEncodeChunkFrames);
  for (std::size_t f = 0; f < frames; f += kEncodeChunkFrames) {
    const std::size_t n = std::min(kEncodeChunkFrames, frames - f);
    for (std::size_t i = 0; i < n; ++i) {
      left[i] = audio.samples[(f + i) * audio.channels];
      // With one channel the offset is 0 and both sides get the same sample; with two it is 1, the
      // right channel.
      right[i] = audio.samples[(f + i) * audio.channels + (audio.channels - 1)];
    }
    const int bytes = lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), static_cast<int>(n),
                                                    chunk.data(), static_cast<int>(chunk.size()));
    // Zero is a normal result: LAME holds samples back until it has enough for a frame, so the
    // bytes returned needn't match the chunk just passed in.
    if (bytes < 0) throw std::runtime_error("LAME: encoding failed");
    out.insert(out.end(), chunk.begin(), chunk.begin() + bytes);
  }
  // Drains the samples still held inside LAME; without it the end of the audio would be missing.
  const int flushed = lame_encode_flush(lame.get(), chunk.data(), static_cast<int>(chunk.size()));
  if (flushed < 0) throw std::runtime_error("LAME: flush failed");
  out.insert(out.end(), chunk.begin(), chunk.begin() + flushed);

  // The first frame was reserved for the Xing/LAME tag that carries encoder delay and padding.
  std::vector<unsigned char> tag(chunk.size());
  // Has to come after the flush, since the tag describes the finished stream. It overwrites the
  // reserved frame in place, so the length of the output doesn't change.
  const std::size_t tag_size = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
  if (tag_size > 0 && tag_size <= out.size()) std::copy_n(tag.begin(), tag_size, out.begin());
  return out;
}

void write_mp3(const std::filesystem::path& path, const AudioBuffer& audio, const Mp3Quality& quality) {
  const std::vector<std::uint8_t> bytes = encode_mp3(audio, quality);
  write_if_changed(path, std::string(bytes.begin(), bytes.end()));
}

AudioBuffer decode_mp3(const std::filesystem::path& path) {
  static std::once_flag init;
  // The library setup runs once per process, even if several threads decode at the same time.
  std::call_once(init, [] { mpg123_init(); });
  int err = MPG123_OK;
  std::unique_ptr<mpg123_handle, Mpg123Deleter> h(mpg123_new(nullptr, &err));
  if (!h) throw std::runtime_error("mpg123: cannot create a decoder");
  // Gapless mode drops the encoder's delay and padding as given in the tag; forced float output
  // matches the cast in the read loop.
  mpg123_param(h.get(), MPG123_FLAGS, MPG123_GAPLESS | MPG123_FORCE_FLOAT | MPG123_QUIET, 0.0);
  // Clears the default format list, so that only float output at the three rates below is
  // accepted.
  mpg123_format_none(h.get());
  for (long rate : {32000L, 44100L, 48000L})
    mpg123_format(h.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(h.get(), path.c_str()) != MPG123_OK) throw std::runtime_error("mpg123: cannot open " + path.string());
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  if (mpg123_getformat(h.get(), &rate, &channels, &encoding) != MPG123_OK)
    throw std::runtime_error("mpg123: no audio format in " + path.string());

  AudioBuffer audio;
  audio.channels = channels;
  audio.sample_rate = static_cast<int>(rate);
  std::vector<unsigned char> block(mpg123_outblock(h.get()));
  for (;;) {
    std::size_t done = 0;
    const int rc = mpg123_read(h.get(), block.data(), block.size(), &done);
    const auto* f = reinterpret_cast<const float*>(block.data());
    // Appended before the result code is looked at, because the call that reports the end can
    // still deliver samples. done counts bytes, hence the division.
    audio.samples.insert(audio.samples.end(), f, f + done / sizeof(float));
    if (rc == MPG123_DONE) break;
    // A new-format result is a notice rather than an error, so reading goes on.
    if (rc != MPG123_OK && rc != MPG123_NEW_FORMAT)
      throw std::runtime_error("mpg123: decoding failed in " + path.string());
  }
  if (audio.samples.empty()) throw std::runtime_error("mpg123: no samples in " + path.string());
  return audio;
}

}  // namespace lullabo::content
