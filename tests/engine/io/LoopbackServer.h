#pragma once
// A small HTTP server on 127.0.0.1 and an ephemeral port, run on its own thread for one test. The path of
// each request picks the answer:
//   /ok          200 with the body "2024-10-31 18:05:00"
//   /error       500 with the body "oops"
//   /nothing     the connection is closed without a word
//   /garbage     bytes that are not HTTP
//   /silent      the connection is held open, never answered
//   /big         200 with a Content-Length of 100000 and that body
//   /bigstream   200 with 100000 bytes and no length, ended by closing

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::test {

class LoopbackServer final {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return port_; }
    /// "http://127.0.0.1:<port>" followed by `pathAndQuery`.
    std::string Url(std::string_view pathAndQuery) const;
    int Requests() const { return requests_; }

    static constexpr int BigBody = 100'000;

private:
    void Serve();
    void Answer(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::vector<int> held_;  // silent connections, closed at the end
    std::thread thread_;
};

/// A listening socket on 127.0.0.1 at an ephemeral port, which is stored in `port`.
int ListenOnLoopback(int& port);
/// A port on 127.0.0.1 where nothing listens.
int ClosedPort();

}  // namespace engine::test
