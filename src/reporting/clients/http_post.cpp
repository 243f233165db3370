/*
 * Runs one transfer at a time through a curl multi handle, so that another thread can break the
 * wait. post_json() alternates perform and poll until the transfer ends, curl reports an error or
 * abandoned_ is seen; abandon() sets that flag and wakes the poll. The multi handle lasts as long
 * as the poster, the easy handle and its headers for one call.
 */
#include "reporting/clients/http_post.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace lullabo {
namespace {

constexpr int kPollMs = 1000;  // the longest wait between looks; abandon() wakes it at once

// The full byte count tells curl the block was taken; any other count would fail the transfer with
// a write error.
size_t drop_answer(char*, size_t size, size_t count, void*) { return size * count; }

void global_init_once() {
  static std::once_flag once;
  // Posters may be built on several threads, so the global set-up is guarded to run once, before
  // the first multi handle is made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpPoster::HttpPoster() {
  global_init_once();
  multi_ = curl_multi_init();
}

HttpPoster::~HttpPoster() {
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpPoster::abandon() {
  // The flag goes first: a poll woken before it was set could find it false and wait again for up
  // to kPollMs.
  abandoned_ = true;
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::string HttpPoster::post_json(const std::string& url, const std::string& body, HttpLimits limits) {
  if (abandoned_) return kAbandonedAtExit;
  auto* multi = static_cast<CURLM*>(multi_);
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl || !multi) return "no HTTP client";
  // "Expect:" off: curl would otherwise wait for a 100-continue before a large body.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), "Expect:"), &curl_slist_free_all);
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  // curl keeps this pointer without copying, so `body` must stay unchanged until the handle is
  // removed below. The explicit size lets a body hold zero bytes.
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connect_ms);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.total_ms);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // called off the main thread
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, drop_answer);
  if (curl_multi_add_handle(multi, c) != CURLM_OK) return "no HTTP client";
  std::string result;
  for (int running = 1;;) {
    if (abandoned_) {
      result = kAbandonedAtExit;
      break;
    }
    if (const CURLMcode m = curl_multi_perform(multi, &running); m != CURLM_OK) {
      result = curl_multi_strerror(m);
      break;
    }
    // No transfer is running, whether it went well or not; the outcome is in the message queue. An
    // answer with status 500 still counts as CURLE_OK and gives "", since curl is not told to fail
    // on HTTP errors.
    if (!running) {
      CURLcode code = CURLE_OK;
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == c) code = msg->data.result;
      result = code == CURLE_OK ? "" : curl_easy_strerror(code);
      break;
    }
    if (const CURLMcode m = curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr); m != CURLM_OK) {
      result = curl_multi_strerror(m);
      break;
    }
  }
  // Each way out of the loop comes through here, because the easy handle has to leave the multi
  // handle before it is cleaned up on return.
  curl_multi_remove_handle(multi, c);
  return result;
}

std::string post_json(const std::string& url, const std::string& body, HttpLimits limits) {
  HttpPoster poster;
  return poster.post_json(url, body, limits);
}

}  // namespace lullabo
