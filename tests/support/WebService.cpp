/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers from a table of replies that the
 * test fills while the server runs. Handlers run on the library's threads, so the replies, the
 * request log and the resume flag share one mutex. The constructor returns once the server is
 * running, and the destructor frees stalled handlers before it stops the server and joins the
 * thread.
 */
#include "support/WebService.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr char kLoopback[] = "127.0.0.1";

/// A server whose certificate is in date and names the right host, but is signed by itself.
std::unique_ptr<httplib::Server> selfSignedServer() {
  // The local owners free their references on return; the server's TLS context holds its own.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  // This name belongs to the certificate, so it is edited in place and not freed here.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1,
                             -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields set above, so signing comes last.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct WebService::Server {
  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Logged before a stall, so a test can see a request that is still waiting for its answer.
    requests.push_back(request.method + " " + request.path +
                       (request.body.empty() ? "" : " " + request.body));
    const auto found = replies.find(request.path);
    // A copy, because the wait below releases the mutex and `serve` may replace the entry
    // meanwhile.
    const Reply reply = found == replies.end() ? Reply{"<html>Not found</html>", 404} : found->second;
    if (reply.fault == Fault::Stall) resumption.wait(lock, [this] { return resumed; });

    response.status = reply.status;
    if (reply.fault != Fault::CutShort) return response.set_content(reply.body, "application/octet-stream");
    // A body of 5 bytes is announced as 6; after sending the 5, the provider returns false, which
    // breaks off the response. It captures the body by value because it runs after this handler
    // has returned.
    response.set_content_provider(reply.body.size() + 1, "application/octet-stream",
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                    sink.write(body.data(), body.size());
                                    return false;
                                  });
  }

  std::unique_ptr<httplib::Server> http;
  std::string address;
  std::thread listener;
  std::mutex mutex;
  std::condition_variable resumption;
  bool resumed = false;
  std::map<std::string, Reply> replies;
  std::vector<std::string> requests;
};

WebService::WebService(Scheme scheme) : server_(std::make_unique<Server>()) {
  // Clients that honour this variable connect directly even where the environment names a proxy.
  setenv("no_proxy", kLoopback, 1);
  const bool secure = scheme == Scheme::Https;
  server_->http = secure ? selfSignedServer() : std::make_unique<httplib::Server>();
  httplib::Server& http = *server_->http;
  const httplib::Server::Handler handler = std::bind_front(&Server::answer, server_.get());
  // The patterns match unknown paths too, so those are logged as well. With one request per
  // connection, no worker lingers on an idle one.
  http.Get(".*", handler).Post(".*", handler).set_keep_alive_max_count(1);

  const int port = http.bind_to_any_port(kLoopback);
  if (port < 0) std::abort();
  server_->address = fmt::format("{}://{}:{}", secure ? "https" : "http", kLoopback, port);
  // The loop below waits for the server to run, because a `stop` that came earlier would have no
  // effect and the destructor's join would hang.
  server_->listener = std::thread([&http] { http.listen_after_bind(); });
  while (!http.is_running()) std::this_thread::yield();
}

WebService::~WebService() {
  // A handler still stalled would keep the listener from finishing, and the join below would not
  // return.
  resume();
  server_->http->stop();
  server_->listener.join();
}

std::string WebService::address(const std::string& path) const { return server_->address + path; }

void WebService::serve(const std::string& path, Reply reply) {
  const std::lock_guard lock(server_->mutex);
  server_->replies[path] = std::move(reply);
}

void WebService::resume() {
  // Setting the flag under the mutex keeps a handler from missing the notification between its
  // check and its wait.
  const std::lock_guard lock(server_->mutex);
  server_->resumed = true;
  server_->resumption.notify_all();
}

std::vector<std::string> WebService::takeRequests() {
  const std::lock_guard lock(server_->mutex);
  return std::exchange(server_->requests, {});
}

}  // namespace engine
