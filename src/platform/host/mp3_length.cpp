#include "platform/host/mp3_length.h"

#include <mpg123.h>

#include <memory>

#include "platform/safe_file.h"

namespace lullabo {
namespace {

// More missing than the encoder's rounding of its own header: a file cut short.
constexpr double kTruncatedBeyondMs = 100;

}  // namespace

bool Mp3Length::truncated() const { return header_ms && *header_ms - ms > kTruncatedBeyondMs; }

std::optional<Mp3Length> read_mp3_length(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Mp3Length> {
    if (error) *error = why;
    return std::nullopt;
  };
  std::string fault;
  const Fd fd = open_content(path, fault);
  if (!fd) return fail(fault);
  static const bool ready = mpg123_init() == MPG123_OK;
  if (!ready) return fail("libmpg123 did not start");
  int err = MPG123_OK;
  std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> h(mpg123_new(nullptr, &err), mpg123_delete);
  if (!h) return fail(mpg123_plain_strerror(err));
  mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  if (mpg123_open_fd(h.get(), fd.get()) != MPG123_OK) return fail(mpg123_strerror(h.get()));
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(h.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0) {
    mpg123_close(h.get());
    return fail("holds no MPEG audio");
  }
  // Before the scan the length is the header's (an encoder tag gives the
  // exact frame count); after it, that of the frames actually there.
  long delay = -1;
  double known = 0;
  const bool tagged = mpg123_getstate(h.get(), MPG123_ENC_DELAY, &delay, &known) == MPG123_OK && delay >= 0;
  const off_t promised = mpg123_length(h.get());
  const bool ok = mpg123_scan(h.get()) == MPG123_OK;
  const off_t samples = ok ? mpg123_length(h.get()) : off_t{-1};
  mpg123_close(h.get());
  if (!ok || samples <= 0) return fail("holds no MPEG audio");
  Mp3Length out{double(samples) * 1000.0 / double(rate), std::nullopt};
  if (tagged && promised > 0) out.header_ms = double(promised) * 1000.0 / double(rate);
  return out;
}

std::optional<double> mp3_length_ms(const std::string& path, std::string* error) {
  const auto length = read_mp3_length(path, error);
  return length ? std::optional<double>(length->ms) : std::nullopt;
}

}  // namespace lullabo
