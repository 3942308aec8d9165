/*
 * Runs a small HTTP server on a loopback port for one test, serving one connection at a time on a
 * worker thread. The constructor listens before it starts that thread, which then polls for
 * connections, reads a request's head, records its first line and answers according to the current
 * mode. The test switches the mode and reads the records from its own thread, so both sides take
 * the same mutex. Destruction ends the thread first and closes the sockets afterwards.
 */
#include "tests/foundation/startup/WebTimeServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace startuptest {

namespace {

constexpr int PollMs = 5;

void SendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that has
        // hung up into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

// Reads until the blank line that ends the headers, the peer's close or three seconds, and returns
// whatever came by then, which may be empty.
std::string ReadHead(int fd) {
    std::string head;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, PollMs) <= 0) continue;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
}

}  // namespace

WebTimeServer::WebTimeServer() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listener_, 16) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    // bind was given port 0, so the system chose a free one; it has to be read back for Address().
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

WebTimeServer::~WebTimeServer() {
    // The thread sees the flag within one poll timeout when idle. Joining before closing matters
    // because Serve() still uses the listener and Reply() may still add to held_.
    stop_ = true;
    thread_.join();
    for (int fd : held_)
        close(fd);
    close(listener_);
}

std::string WebTimeServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void WebTimeServer::Answer(std::string body) {
    std::lock_guard lock(mutex_);
    mode_ = Mode::Answer;
    body_ = std::move(body);
}

void WebTimeServer::Set(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
}

std::vector<std::string> WebTimeServer::RequestLines() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void WebTimeServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, PollMs) <= 0) continue;
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) Reply(fd);
    }
}

void WebTimeServer::Reply(int fd) {
    const std::string head = ReadHead(fd);
    std::lock_guard lock(mutex_);
    // Recorded before any answer goes out, so a client that has its reply will find its line in
    // RequestLines().
    requests_.push_back(head.substr(0, head.find("\r\n")));
    const auto reply = [fd](const std::string& status, const std::string& body) {
        SendAll(fd, "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body);
    };
    switch (mode_) {
        case Mode::Answer:
            reply("200 OK", body_);
            break;
        case Mode::Error:
            reply("500 Internal Server Error", "oops");
            break;
        case Mode::Garbage:
            SendAll(fd, "\x16\x03\x01 no answer at all\r\n\r\n");
            break;
        case Mode::Silent:
            // The open socket keeps the client waiting without a byte, whereas Nothing closes it
            // at once.
            held_.push_back(fd);
            return;
        case Mode::Nothing:
            break;
    }
    close(fd);
}

}  // namespace startuptest
