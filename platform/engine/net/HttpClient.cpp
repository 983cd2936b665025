/*
 * Runs HTTP requests as curl transfers. `send` starts a thread for each request, where `perform`
 * sets up the transfer and waits for it; a job posted to the main thread then calls the handler.
 * `Curl` is shared with the exit handler: transfers hold `inUse` side by side, while the exit sets
 * `exiting` and then takes the lock alone, which waits for them all.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <shared_mutex>
#include <thread>
#include <utility>

#include "engine/base/Immortal.h"
#include "engine/base/MainQueue.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kMaxRedirects = 5;
/// How soon a transfer notices that the process is ending.
constexpr int kPollMilliseconds = 20;

/// Keeps the transfers and the end of the process apart: the TLS library cleans up at exit, and would
/// pull its state from under them.
struct Curl {
  Curl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Registered after the TLS library's handler, and so run before it.
    std::atexit([] {
      auto& curl = immortal<Curl>();
      // Set before the lock is asked for, so that running transfers give up soon instead of
      // holding up the exit.
      curl.exiting = true;
      const std::lock_guard waitForTransfers(curl.inUse);
    });
  }

  std::atomic<bool> exiting = false;
  std::shared_mutex inUse;
};

struct Download {
  std::size_t maxBytes;
  std::string bytes;
};

// Not atomic: it goes up in `send` and down in a job on the main thread, so `send` belongs there
// too.
int pendingHandlers = 0;

/// Taking less than was offered ends the transfer.
std::size_t append(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& download = *static_cast<Download*>(target);
  // `bytes` never outgrows `maxBytes`, so the subtraction cannot wrap. With 10 allowed and 8 held,
  // a piece of 3 is refused.
  if (count > download.maxBytes - download.bytes.size()) return 0;
  try {
    download.bytes.append(bytes, count);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return count;
}

void configure(CURL* transfer, const HttpRequest& request, Download& download) {
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
  // What began over https may not be redirected to plain http.
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR,
                   request.url.starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Do not wait for a name look-up that hangs.
  curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // 0.5 seconds becomes 500. Anything below a millisecond becomes 0, which curl takes as no limit.
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &download);
  if (!request.userAgent.empty()) curl_easy_setopt(transfer, CURLOPT_USERAGENT, request.userAgent.c_str());
  if (request.body) {
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    // curl keeps this pointer without copying the bytes, so `request` must outlive the transfer.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body->data());
  }
}

/// Like `curl_easy_perform`, but gives up as soon as `stop` is set.
bool complete(CURL* transfer, const std::atomic<bool>& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
  if (!loop || curl_multi_add_handle(loop.get(), transfer) != CURLM_OK) return false;
  int count = 0;
  while (!stop && curl_multi_perform(loop.get(), &count) == CURLM_OK && count > 0) {
    curl_multi_poll(loop.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  // Null when `stop` cut the loop short. The message has to be read before the handle is removed,
  // which invalidates it.
  const CURLMsg* outcome = curl_multi_info_read(loop.get(), &count);
  const bool whole = outcome && outcome->data.result == CURLE_OK;
  curl_multi_remove_handle(loop.get(), transfer);
  return whole;
}

}  // namespace

HttpResponse HttpClient::perform(const HttpRequest& request) {
  HttpResponse response;
  auto& curl = immortal<Curl>();
  const std::shared_lock lock(curl.inUse);
  // Asked under the lock; otherwise the exit could finish between the question and the transfer.
  if (curl.exiting) return response;
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  if (!transfer) return response;

  Download download{request.maxBytes};
  configure(transfer.get(), request, download);
  const bool whole = complete(transfer.get(), curl.exiting);
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // For curl a 404 is a finished transfer like any other, hence the second test.
  response.succeeded = whole && status < 400;
  if (response.succeeded) response.body = std::move(download.bytes);
  return response;
}

void HttpClient::send(HttpRequest request, Handler handler) {
  immortal<Curl>();
  ++pendingHandlers;
  std::thread([request = std::move(request), handler = std::move(handler)]() mutable {
    // `perform` runs on the worker, while the capture is being made. `exchange` empties the
    // worker's handler, so that nothing of it is left to be destroyed on this thread.
    MainQueue::post([response = perform(request), handler = std::exchange(handler, nullptr)] {
      // Counted down first, so a handler that asks `pending` does not find itself.
      --pendingHandlers;
      handler(response);
    });
  }).detach();
}

int HttpClient::pending() { return pendingHandlers; }

std::string HttpClient::percentEncoded(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    const bool plain = c < 128 && (std::isalnum(c) || std::string_view("-._~").find(c) != text.npos);
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace engine
