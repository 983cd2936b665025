#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpRequest {
  std::string url;                  ///< Only http and https are followed.
  std::optional<std::string> body;  ///< A form to POST; without one the request is a GET.
  std::string userAgent;
  std::size_t maxBytes = 8 << 20;  ///< A longer answer is a failure.
  float timeoutSeconds = 60;       ///< For the whole transfer.
};

struct HttpResponse {
  bool succeeded = false;  ///< The whole answer arrived, with a status below 400.
  int status = 0;          ///< 0 when nobody answered.
  std::string body;        ///< Empty unless it succeeded.
};

/// HTTP with verified certificates. Transfers that are still running when the process ends are cut short.
class HttpClient {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  /// Returns at once; `handler` is called later, exactly once, on the main thread, and is destroyed there.
  static void send(HttpRequest request, Handler handler);
  /// Waits for the answer. For worker threads.
  static HttpResponse perform(const HttpRequest& request);
  /// How many requests given to `send` have not had their handler called yet.
  static int pending();

  /// `text` as a value in a form or a query.
  static std::string percentEncoded(std::string_view text);
};

}  // namespace engine
