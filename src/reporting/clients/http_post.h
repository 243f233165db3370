// One HTTP(S) POST of a JSON body through libcurl, with short limits: no
// retry, no redirect, no cookie, no user agent; the answer is read and dropped.
#pragma once

#include <string>

namespace lullabo {

struct HttpLimits {
  static constexpr long kConnectMs = 1000;
  static constexpr long kTotalMs = 2000;
  long connect_ms = kConnectMs;
  long total_ms = kTotalMs;
};

// "" when the request reached the server and an answer came back (whatever
// it said), else what went wrong, without the address.
std::string post_json(const std::string& url, const std::string& body, HttpLimits limits = {});

}  // namespace lullabo
