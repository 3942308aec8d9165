/*
 * Runs an HTTPS server on loopback in a background thread. The constructor makes the key,
 * certificate and context, opens the listener and starts Serve last, as the loop uses both;
 * connections are then handled one at a time. The destructor sets stop_ and joins before the
 * listener is closed and the context freed, so the loop never works on either once it is gone.
 */
#include "tests/engine/io/TlsServer.h"

#include "tests/engine/io/LoopbackServer.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::test {

namespace {

// The longest wait before stop_ is looked at again while no client connects.
constexpr int PollMs = 10;
constexpr long CertificateSeconds = 3600;

X509* SelfSignedFor127(EVP_PKEY* key) {
    X509* cert = X509_new();
    // Versions count from zero: 2 means X.509 v3, which extensions need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Begins a minute in the past, so the certificate is already valid when first used.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), CertificateSeconds);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    // Right for the address in every way but the signer: only trust is missing.
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    // The certificate takes a copy, so the extension is still freed here.
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    // Signed last, since the signature covers all the fields set above.
    X509_sign(cert, key, EVP_sha256());
    return cert;
}

}  // namespace

struct TlsServer::Tls {
    SSL_CTX* context = nullptr;
    ~Tls() { SSL_CTX_free(context); }
};

TlsServer::TlsServer() : tls_(std::make_unique<Tls>()) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = key ? SelfSignedFor127(key) : nullptr;
    tls_->context = SSL_CTX_new(TLS_server_method());
    const bool ready = cert && tls_->context && SSL_CTX_use_certificate(tls_->context, cert) == 1 &&
                       SSL_CTX_use_PrivateKey(tls_->context, key) == 1;
    // The context holds its own references, so these are dropped whether or not the setup worked;
    // both calls accept null.
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!ready) throw std::runtime_error("cannot set up the TLS server");
    // A client that walks away mid-handshake must not end the test process.
    signal(SIGPIPE, SIG_IGN);
    listener_ = ListenOnLoopback(port_);
    thread_ = std::thread([this] { Serve(); });
}

TlsServer::~TlsServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
}

std::string TlsServer::Url() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/ok";
}

void TlsServer::Serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (poll(&p, 1, PollMs) <= 0) continue;
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Without this limit a client that connects and stays silent would block the loop, and
        // with it the join in the destructor.
        timeval wait{2, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        SSL* ssl = SSL_new(tls_->context);
        SSL_set_fd(ssl, fd);
        if (SSL_accept(ssl) == 1) {
            char request[2048];
            if (SSL_read(ssl, request, sizeof request) > 0) {
                ++served_;
                static constexpr char Reply[] =
                    "HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret";
                // One less than the array, to leave out its closing zero byte.
                SSL_write(ssl, Reply, sizeof Reply - 1);
            }
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        close(fd);
    }
}

}  // namespace engine::test
