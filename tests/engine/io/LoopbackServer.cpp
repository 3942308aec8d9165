#include "tests/engine/io/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace engine::test {

namespace {

constexpr int PollMs = 10;
constexpr auto RequestWait = std::chrono::seconds(3);

void SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up, as some cases expect
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

/// The request head, read until its blank line; empty when none comes in time.
std::string ReadRequest(int fd) {
    std::string head;
    const auto deadline = std::chrono::steady_clock::now() + RequestWait;
    char buffer[2048];
    while (head.find("\r\n\r\n") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, PollMs) <= 0) continue;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    return head;
}

std::string PathOf(const std::string& head) {
    const auto start = head.find(' ');
    const auto end = head.find_first_of(" ?", start + 1);
    if (start == std::string::npos || end == std::string::npos) return "";
    return head.substr(start + 1, end - start - 1);
}

}  // namespace

int ListenOnLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 16) != 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

LoopbackServer::LoopbackServer() {
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stop_ = true;
    thread_.join();
    for (int fd : held_)
        close(fd);
    close(listener_);
}

std::string LoopbackServer::Url(std::string_view pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(pathAndQuery);
}

void LoopbackServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, PollMs) <= 0) continue;
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) Answer(fd);
    }
}

void LoopbackServer::Answer(int fd) {
    const std::string path = PathOf(ReadRequest(fd));
    ++requests_;
    const auto reply = [&](std::string_view status, std::string_view body) {
        SendAll(fd, std::string("HTTP/1.1 ") + std::string(status) + "\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body));
    };
    if (path == "/ok") {
        reply("200 OK", "2024-10-31 18:05:00");
    } else if (path == "/error") {
        reply("500 Internal Server Error", "oops");
    } else if (path == "/garbage") {
        static constexpr char Garbage[] = "\x16\x03\x01 this is no answer at all\r\n\r\n\xff\xfe";
        SendAll(fd, std::string_view(Garbage, sizeof Garbage - 1));
    } else if (path == "/silent") {
        held_.push_back(fd);
        return;
    } else if (path == "/big") {
        reply("200 OK", std::string(BigBody, 'b'));
    } else if (path == "/bigstream") {
        SendAll(fd, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(BigBody, 's'));
    }
    // "/nothing" and anything unknown: closed without an answer.
    close(fd);
}

int ClosedPort() {
    int port = 0;
    close(ListenOnLoopback(port));
    return port;
}

}  // namespace engine::test
