#pragma once
// A web-time server on 127.0.0.1 for one test, on its own thread. What it answers is set by the test, and it
// records the request lines it received (to check the path, the query and that nothing else leaks).

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace startuptest {

class WebTimeServer final {
public:
    enum class Mode { Answer, Error, Nothing, Garbage, Silent };

    WebTimeServer();
    ~WebTimeServer();
    WebTimeServer(const WebTimeServer&) = delete;
    WebTimeServer& operator=(const WebTimeServer&) = delete;

    /// "http://127.0.0.1:<port>".
    std::string Address() const;
    /// 200 with this body.
    void Answer(std::string body);
    void Set(Mode mode);
    std::vector<std::string> RequestLines() const;

private:
    void Serve();
    void Reply(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Answer;
    std::string body_;
    std::vector<std::string> requests_;
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace startuptest
