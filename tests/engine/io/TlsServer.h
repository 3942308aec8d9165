#pragma once
// A TLS server on 127.0.0.1 with a freshly made self-signed certificate for 127.0.0.1, which no client
// trusts. Whoever completes the handshake and sends a request is answered 200 with the body "secret".

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine::test {

class TlsServer final {
public:
    TlsServer();
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    /// "https://127.0.0.1:<port>/ok"
    std::string Url() const;
    /// Requests that arrived after a completed handshake.
    int Served() const { return served_; }

private:
    void Serve();

    struct Tls;
    std::unique_ptr<Tls> tls_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

}  // namespace engine::test
