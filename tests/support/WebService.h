#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real web server on the loopback interface, for as long as it lives. Unknown paths answer 404.
class WebService {
 public:
  /// An https server has a certificate that nobody trusts.
  enum class Scheme { Http, Https };

  enum class Fault {
    None,
    Stall,    ///< No answer until `resume`.
    CutShort  ///< The whole body is sent, but the header promised more.
  };
  struct Reply {
    std::string body;
    int status = 200;
    Fault fault = Fault::None;
  };

  explicit WebService(Scheme scheme = Scheme::Http);
  ~WebService();

  /// The address of `path`, which begins with "/" or is empty.
  std::string address(const std::string& path = {}) const;
  void serve(const std::string& path, Reply reply);
  /// Lets stalled requests, present and future, have their answers.
  void resume();
  /// The requests since the last call, as "GET /path" or "POST /path body".
  std::vector<std::string> takeRequests();

 private:
  struct Server;
  std::unique_ptr<Server> server_;
};

}  // namespace engine
