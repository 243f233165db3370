// One HTTP(S) POST of a JSON body through libcurl, with short limits: no
// retry, no redirect, no cookie, no user agent; the answer is read and dropped.
#pragma once

#include <atomic>
#include <string>

namespace lullabo {

struct HttpLimits {
  static constexpr long kConnectMs = 1000;
  static constexpr long kTotalMs = 2000;
  long connect_ms = kConnectMs;
  long total_ms = kTotalMs;
};

inline constexpr const char* kAbandonedAtExit = "abandoned at exit";

// Posts one request at a time from one thread; any other thread may abandon
// it, so quitting never waits on the network.
class HttpPoster {
 public:
  HttpPoster();
  ~HttpPoster();
  HttpPoster(const HttpPoster&) = delete;
  HttpPoster& operator=(const HttpPoster&) = delete;

  // "" when the request reached the server and an answer came back (whatever
  // it said), else what went wrong, without the address; kAbandonedAtExit
  // once abandon() has been called.
  std::string post_json(const std::string& url, const std::string& body, HttpLimits limits = {});
  // From any thread: the request under way stops at once, and no later one starts.
  void abandon();

 private:
  void* multi_;  // CURLM
  std::atomic<bool> abandoned_{false};
};

// One request on a poster of its own.
std::string post_json(const std::string& url, const std::string& body, HttpLimits limits = {});

}  // namespace lullabo
