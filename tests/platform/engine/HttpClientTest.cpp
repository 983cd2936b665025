/*
 * Sends requests to a local web service that can stall, cut short or refuse its answers, and
 * checks what the client makes of them. send() works in the background and hands its answer over
 * through MainQueue, so a test must drain the queue to get it; perform() returns the response
 * directly.
 */
#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

#include "engine/base/MainQueue.h"
#include "support/WebService.h"

namespace engine {
namespace {

using Fault = WebService::Fault;

void nap() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

TEST(HttpClient, PostsInTheBackgroundAndAnswersOnTheMainThread) {
  WebService service;
  // The zero byte shows that bodies are not cut off like C strings; the stall keeps the request
  // open until resume(), so pending() is still 1 when checked.
  service.serve("/list", {.body = std::string("a\0b", 3), .fault = Fault::Stall});
  HttpResponse answer;
  const auto main = std::this_thread::get_id();
  // It must be let go of on the main thread too, since handlers hold engine objects.
  std::shared_ptr<void> held(nullptr, [main](void*) { EXPECT_EQ(std::this_thread::get_id(), main); });
  HttpClient::send({.url = service.address("/list"), .body = "lang=it"},
                   [&, held = std::move(held)](const HttpResponse& response) {
                     EXPECT_EQ(std::this_thread::get_id(), main);
                     answer = response;
                   });
  EXPECT_EQ(HttpClient::pending(), 1);
  service.resume();
  for (; HttpClient::pending() > 0; nap()) MainQueue::drain();

  EXPECT_TRUE(answer.succeeded);
  EXPECT_EQ(answer.body, std::string("a\0b", 3));
  EXPECT_THAT(service.takeRequests(), testing::ElementsAre("POST /list lang=it"));
}

TEST(HttpClient, AnythingShortOfAWholeGoodAnswerIsAFailure) {
  WebService service;
  WebService untrusted(WebService::Scheme::Https);
  service.serve("/fine", {"12345"});
  service.serve("/refused", {"sorry", 400});
  service.serve("/cut", {.body = "half", .fault = Fault::CutShort});
  service.serve("/stalled", {.body = "late", .fault = Fault::Stall});
  // The same answer as the plain service's, so a failure comes from the Https connection alone.
  untrusted.serve("/fine", {"12345"});
  // Five bytes fit a limit of 5; the same body fails below with a limit of 4.
  ASSERT_TRUE(HttpClient::perform({.url = service.address("/fine"), .maxBytes = 5}).succeeded);

  for (const HttpRequest& request :
       std::initializer_list<HttpRequest>{{.url = service.address("/fine"), .maxBytes = 4},
                                          {.url = service.address("/refused")},
                                          {.url = service.address("/cut")},
                                          {.url = service.address("/stalled"), .timeoutSeconds = 0.1f},
                                          {.url = untrusted.address("/fine")},
                                          {.url = "http://127.0.0.1:1/"},
                                          {.url = "file:///etc/passwd"},
                                          {.url = ""}}) {
    const HttpResponse response = HttpClient::perform(request);
    EXPECT_FALSE(response.succeeded) << request.url;
    // What arrived before the failure, such as "half" or the text of the 400, must not be passed
    // on.
    EXPECT_EQ(response.body, "") << request.url;
  }
}

TEST(HttpClient, TheProcessMayEndInTheMiddleOfATransfer) {
  const auto quitWhileStalled = [] {
    // A static pointer, so exit() runs no destructor for the service while its transfer is
    // stalled.
    static auto* const service = new WebService;
    service->serve("/stalled", {.fault = Fault::Stall});
    HttpClient::send({.url = service->address("/stalled"), .timeoutSeconds = 3600},
                     [](const HttpResponse&) {});
    while (service->takeRequests().empty()) nap();
    std::exit(0);
  };
  // Runs in a child process; a crash or another exit code would fail the test.
  EXPECT_EXIT(quitWhileStalled(), testing::ExitedWithCode(0), "");
}

TEST(HttpClient, EncodesFormValues) {
  // é is two bytes in UTF-8, C3 A9, and each is escaped; a space becomes %20, not a plus sign.
  EXPECT_EQ(HttpClient::percentEncoded("a+b c&d=é@x-y_z.~"), "a%2Bb%20c%26d%3D%C3%A9%40x-y_z.~");
}

}  // namespace
}  // namespace engine
