/*
 * Makes one blocking POST with a fresh curl handle, which a unique_ptr frees on each way out, and
 * turns curl's result code into an error text that is empty on success.
 */
#include "reporting/clients/http_post.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace lullabo {
namespace {

// Claiming the full size keeps curl going, as a smaller count would abort the transfer; with no
// callback at all curl would write the answer to stdout.
size_t drop_answer(char*, size_t size, size_t count, void*) { return size * count; }

void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string post_json(const std::string& url, const std::string& body, HttpLimits limits) {
  global_init_once();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) return "no HTTP client";
  // "Expect:" off: curl would otherwise wait for a 100-continue before a large body.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:"), &curl_slist_free_all);
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  // curl keeps this pointer and does not copy the bytes, so `body` has to live until the transfer
  // ends. The explicit size spares curl a search for a terminating null.
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connect_ms);
  // This limit includes connecting, so with the defaults a post ends after about 2000 ms, not
  // 3000.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.total_ms);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // called off the main thread
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, drop_answer);
  const CURLcode code = curl_easy_perform(c);
  return code == CURLE_OK ? "" : curl_easy_strerror(code);
}

}  // namespace lullabo
