/*
 * Runs HTTP GETs on one curl multi handle without blocking. Get fills a Transfer, attaches its
 * easy handle and files it under an id; Poll moves the bytes, turns completed transfers into
 * responses and only then runs callbacks. Callbacks may call Get and Cancel because Poll delivers
 * from its own list of ids, not from iterators into the map. The life token tells whether a
 * request's owner still exists before its callback runs.
 */
#include "engine/io/HttpClient.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Copies the part out of the string curl allocated, which must go back through curl_free; a part
// the address lacks gives nullopt.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string out(text);
    curl_free(text);
    return out;
}

}  // namespace

std::string LoggableUrl(std::string_view url) {
    std::unique_ptr<CURLU, UrlCleanup> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return "(an address that does not parse)";
    }
    // Built up from chosen parts rather than cut down from the text, so a part not asked for here
    // cannot reach the log.
    std::string out = UrlPart(parsed.get(), CURLUPART_SCHEME).value_or("?") + "://" +
                      UrlPart(parsed.get(), CURLUPART_HOST).value_or("");
    if (auto port = UrlPart(parsed.get(), CURLUPART_PORT)) out += ":" + *port;
    return out + UrlPart(parsed.get(), CURLUPART_PATH).value_or("/");
}

namespace {

/// One request from Get to its callback.
struct Transfer {
    std::uint64_t id = 0;
    // Shared with the owner and outlives it, so it can be read after the owner is gone, when the
    // raw pointer below cannot.
    std::shared_ptr<detail::Life> life;
    const Object* owner = nullptr;
    HttpClient::Callback done;
    std::string url;
    std::size_t maxBytes = 0;
    std::unique_ptr<CURL, EasyCleanup> easy;
    bool attached = false;  // in the multi handle
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    // Set when Get could not start the request; Poll delivers it, so that a callback does not run
    // inside Get.
    std::optional<HttpResponse> failedAtStart;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // The limit itself is allowed: with maxBytes 10 and 6 bytes held, 4 more are kept but 5 abort
    // the transfer.
    if (t.body.size() + bytes > t.maxBytes) {
        t.tooLarge = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    t.body.append(data, bytes);
    return bytes;
}

HttpResponse Outcome(Transfer& t, CURLcode result) {
    HttpResponse r;
    curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &r.status);
    if (result == CURLE_OK) {
        // Redirects are not followed, as curl's default is left in place, so a 302 ends here as
        // "HTTP status 302" with its body kept.
        r.ok = r.status >= 200 && r.status < 300;
        r.body = std::move(t.body);
        if (!r.ok) r.error = fmt::format("HTTP status {}", r.status);
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        r.error = "timed out";
    } else if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        r.error = fmt::format("the body is larger than {} bytes", t.maxBytes);
    } else {
        r.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    }
    return r;
}

void InitCurlOnce() {
    // curl's global setup belongs to the process, so several clients share one call.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Transfers {
    // Declared before active so that it is destroyed after it: the easy handles go first, then the
    // multi handle.
    std::unique_ptr<CURLM, MultiCleanup> multi;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> active;
    std::uint64_t nextId = 1;

    // Must run before a Transfer is destroyed, since curl wants an easy handle out of the multi
    // handle before its cleanup. Calling it twice does no harm.
    void Detach(Transfer& t) {
        if (t.attached) curl_multi_remove_handle(multi.get(), t.easy.get());
        t.attached = false;
    }
};

// Nothing here waits: connections, TLS and reads advance in curl_multi_perform, and host names resolve on
// curl's resolver thread (Debian's libcurl is built with the threaded resolver).
HttpClient::HttpClient() : transfers_(std::make_unique<Transfers>()) {
    InitCurlOnce();
    transfers_->multi.reset(curl_multi_init());
}

HttpClient::~HttpClient() {
    for (auto& [id, t] : transfers_->active)
        transfers_->Detach(*t);
}

std::uint64_t HttpClient::Get(const Object& owner, std::string url, double timeoutSeconds, std::size_t maxBytes,
                              Callback done) {
    auto t = std::make_unique<Transfer>();
    t->id = transfers_->nextId++;
    t->life = owner.LifeToken();
    t->owner = &owner;
    t->done = std::move(done);
    t->url = std::move(url);
    t->maxBytes = maxBytes;
    t->easy.reset(curl_easy_init());

    CURL* e = t->easy.get();
    // Rounded up and kept at 1 or more because curl reads 0 as no time limit: 0.0004 seconds
    // becomes 1 ms.
    const long timeoutMs = std::max(1L, static_cast<long>(std::ceil(timeoutSeconds * 1000)));
    bool ready = e != nullptr;
    if (ready) {
        curl_easy_setopt(e, CURLOPT_URL, t->url.c_str());
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
        // Refuses early when the server announces a larger size; OnBody counts the bytes for
        // replies that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE,
                         static_cast<curl_off_t>(std::min<std::uint64_t>(maxBytes, INT64_MAX)));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
        // curl keeps raw pointers to the Transfer and its error buffer. They stay valid because
        // the Transfer lives on the heap and only its unique_ptr moves into the map.
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        // These are curl's defaults; stated so that no later edit loses them.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        ready = curl_multi_add_handle(transfers_->multi.get(), e) == CURLM_OK;
        t->attached = ready;
    }
    if (!ready) t->failedAtStart = HttpResponse{false, 0, {}, "the request could not be started"};

    const std::uint64_t id = t->id;
    transfers_->active.emplace(id, std::move(t));
    return id;
}

void HttpClient::Cancel(std::uint64_t id) {
    const auto it = transfers_->active.find(id);
    if (it == transfers_->active.end()) return;
    transfers_->Detach(*it->second);
    transfers_->active.erase(it);
}

int HttpClient::Pending() const {
    return static_cast<int>(transfers_->active.size());
}

void HttpClient::Poll() {
    Transfers& all = *transfers_;
    if (all.active.empty()) return;
    int running = 0;
    curl_multi_perform(all.multi.get(), &running);

    std::vector<std::pair<std::uint64_t, HttpResponse>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(all.multi.get(), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* user = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &user);
        auto& t = *reinterpret_cast<Transfer*>(user);
        // The outcome is taken before Detach, because removing the handle invalidates msg.
        finished.emplace_back(t.id, Outcome(t, msg->data.result));
        all.Detach(t);
    }
    for (auto it = all.active.begin(); it != all.active.end();) {
        Transfer& t = *it->second;
        // Also drops requests that have just finished; their entry in the list then finds no id
        // below and is skipped.
        if (!t.life->alive) {
            all.Detach(t);
            it = all.active.erase(it);
            continue;
        }
        if (t.failedAtStart) finished.emplace_back(t.id, *t.failedAtStart);
        ++it;
    }

    // Callbacks may start or cancel requests; each finished one is looked up again before it runs.
    for (auto& [id, response] : finished) {
        const auto it = all.active.find(id);
        if (it == all.active.end()) continue;
        // Taken out of the map first, so that Pending no longer counts it and a Cancel of its own
        // id inside the callback cannot destroy the function being run.
        std::unique_ptr<Transfer> t = std::move(it->second);
        all.active.erase(it);
        if (!response.ok) Log::Warning("GET {} failed: {}", LoggableUrl(t->url), response.error);
        // Checked again because an earlier callback in this loop may have destroyed the owner.
        if (!t->life->alive) continue;
        Guarded(t->owner, [&] { t->done(response); });
    }
}

}  // namespace engine
