#pragma once
// HTTP GET requests that never hold up a frame: transfers advance in Poll(), which the App calls once a frame,
// and their answers are delivered there, on the main thread.

#include "engine/core/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct HttpResponse {
    bool ok = false;  ///< a 2xx status, with the whole body within its limit and time
    long status = 0;  ///< the HTTP status, 0 when none arrived
    std::string body;
    std::string error;  ///< why it is not ok; "timed out" when the time limit ran out
};

/// The address as it may be logged: scheme, host, port and path, without user, password, query or fragment
/// (a query can carry a token).
std::string LoggableUrl(std::string_view url);

class HttpClient final {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    using Callback = std::function<void(const HttpResponse&)>;

    /// Starts a GET of `url`. `done` runs once, inside a later Poll, unless the request is cancelled or `owner`
    /// is destroyed first. The transfer is aborted when it takes longer than `timeoutSeconds` in all or the body
    /// grows past `maxBytes`. https addresses have their certificate and host name checked.
    std::uint64_t Get(const Object& owner, std::string url, double timeoutSeconds, std::size_t maxBytes, Callback done);
    /// Drops a request; its callback never runs. Unknown or finished ids are ignored.
    void Cancel(std::uint64_t id);
    /// Requests whose callback is still to come.
    int Pending() const;

    /// Advances every transfer without waiting and delivers the answers that are complete.
    void Poll();

private:
    struct Transfers;
    std::unique_ptr<Transfers> transfers_;
};

}  // namespace engine
