// A POST in the browser (the web build's, in place of libcurl's): handed to the page's fetch, which sends it and drops
// the answer. The page cannot wait for it, so it is reported as sent; nothing waits at exit either.
#include "reporting/clients/http_post.h"

#include <emscripten.h>

EM_JS(void, lullabo_js_post_json, (const char* url, const char* body, int total_ms),
      { LullaboPage.postJson(UTF8ToString(url), UTF8ToString(body), total_ms); });

namespace lullabo {

HttpPoster::HttpPoster() : multi_(nullptr) {}
HttpPoster::~HttpPoster() = default;

std::string HttpPoster::post_json(const std::string& url, const std::string& body, HttpLimits limits) {
  if (abandoned_) return kAbandonedAtExit;
  lullabo_js_post_json(url.c_str(), body.c_str(), int(limits.total_ms));
  return "";
}

void HttpPoster::abandon() { abandoned_ = true; }

std::string post_json(const std::string& url, const std::string& body, HttpLimits limits) {
  return HttpPoster().post_json(url, body, limits);
}

}  // namespace lullabo
