/*
 * Runs HTTP requests on one curl multi handle that a clock poller advances, so that only
 * waitIdle() blocks. start() puts a Transfer in _transfers; pump() or the timeout task ends it
 * through finish(), which frees the curl handle, settles on a reply or an error and posts a
 * zero-delay clock task in the starting scope. Until that task runs the request sits in _posted,
 * where cancel() and the end of the scope can still drop it. The state lives in a single Engine
 * without locks, so calls must not overlap from several threads.
 */
#include "platform/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <unordered_map>
#include <variant>

#include "platform/png_decode.h"
#include "runtime/core/clock.h"
#include "runtime/core/log.h"
#include "runtime/core/scope.h"

namespace platform {
namespace {

using Outcome = std::variant<HttpResponse, HttpError>;

// One request from start() until finish() or cancel(). curl keeps its raw address as the user
// pointer of writeBody(), so it must not move while the handle is live; the map therefore owns it
// by unique_ptr.
struct Transfer {
    HttpRequestId id = 0;
    runtime::ScopeId scope = 0;
    // Null when the request failed before a handle was made, and again after release().
    CURL* easy = nullptr;
    std::string logUrl;
    std::string body;
    std::size_t maxBytes = 0;
    // Set by writeBody(), because curl reports that abort only as a write error; errorFor() reads
    // it to name the real cause.
    bool tooLarge = false;
    bool isImage = false;
    std::uint32_t maxImageWidth = 0;
    std::uint32_t maxImageHeight = 0;
    OnHttpResponse onDone;
    OnHttpImage onImage;
    OnHttpError onError;
    runtime::TaskId timeoutTask = 0;
};

// Cuts at the first "?" or "#", so "/c?k=1" is logged as "/c"; with neither, the search gives npos
// and the whole address is kept.
std::string withoutQuery(std::string_view url) {
    // Queries carry tokens and ids; they stay out of the log.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

std::string kindText(HttpError::Kind kind) {
    switch (kind) {
        case HttpError::Kind::BadUrl:
            return "bad address";
        case HttpError::Kind::Connect:
            return "cannot connect";
        case HttpError::Kind::Timeout:
            return "timed out";
        case HttpError::Kind::TooLarge:
            return "reply too large";
        case HttpError::Kind::Transfer:
            return "transfer failed";
        case HttpError::Kind::Status:
            return "bad status";
        case HttpError::Kind::BadImage:
            return "not an image";
        case HttpError::Kind::BadReply:
            return "bad reply from the server";
    }
    return "failed";
}

// curl hands over each piece of the body here, and a return value other than n makes it fail the
// transfer. With maxBytes 10 and 8 bytes held, a piece of 2 still fits, while a piece of 3 aborts
// before anything is appended.
std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->body.append(data, n);
    return n;
}

// Declared ahead because start() registers it, while its body needs the complete Engine.
void endHttpScope(runtime::ScopeId scope);

class Engine {
  public:
    static Engine& instance() {
        static Engine engine;
        return engine;
    }

    // A null postBody makes a GET, and a non-empty onImage marks an image request. Failures found
    // here also go through finish(), so the caller has the id before a callback can run.
    HttpRequestId start(std::string_view url, const std::string* postBody, OnHttpResponse onDone,
                        OnHttpImage onImage, OnHttpError onError, const HttpOptions& options) {
        runtime::addScopeEnder(&endHttpScope);
        auto t = std::make_unique<Transfer>();
        t->id = ++_lastId;
        t->scope = runtime::currentScope();
        t->logUrl = withoutQuery(url);
        t->maxBytes = options.maxBytes;
        // Negative limits become 0 before the cast; -1 would otherwise turn into 4294967295 and
        // lift the limit.
        t->maxImageWidth = static_cast<std::uint32_t>(std::max(options.maxImageWidth, 0));
        t->maxImageHeight = static_cast<std::uint32_t>(std::max(options.maxImageHeight, 0));
        // Must be read before onImage is moved from two lines below.
        t->isImage = static_cast<bool>(onImage);
        t->onDone = std::move(onDone);
        t->onImage = std::move(onImage);
        t->onError = std::move(onError);
        HttpRequestId id = t->id;

        bool isWeb = url.starts_with("http://") || url.starts_with("https://");
        if (!isWeb || !ensureMulti()) {
            // finish() erases by id, so the transfer goes into the map first. The reference stays
            // good because only the unique_ptr moves, not the object.
            Transfer& held = *t;
            _transfers.emplace(id, std::move(t));
            finish(held, isWeb ? HttpError{HttpError::Kind::Transfer, "curl did not start"}
                               : HttpError{HttpError::Kind::BadUrl,
                                           "only http:// and https:// addresses are fetched"});
            return id;
        }

        CURL* easy = curl_easy_init();
        t->easy = easy;
        // A string_view need not end in a zero byte, which curl requires; curl copies the text, so
        // this local may go.
        std::string urlText(url);
        curl_easy_setopt(easy, CURLOPT_URL, urlText.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "rumbleton");
        // Lets curl refuse a reply whose announced length is over the cap; writeBody() covers
        // replies that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        // The id travels with the handle, so pump() can look the transfer up in the map instead of
        // trusting a pointer.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
        if (postBody) {
            // The size has to be set before the copy is made: curl would otherwise measure the
            // body up to its first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
        }
        curl_multi_add_handle(_multi, easy);
        // The limit runs on the runtime clock, not on curl's own timer. The task holds just the
        // id, so it does nothing if the transfer has already left the map.
        t->timeoutTask = runtime::clock().callLater(options.timeoutMs, [id, ms = options.timeoutMs] {
            Engine& e = instance();
            auto it = e._transfers.find(id);
            if (it == e._transfers.end()) return;
            // This task is the one running now; zeroing it keeps release() from cancelling it.
            it->second->timeoutTask = 0;
            e.finish(*it->second, HttpError{HttpError::Kind::Timeout,
                                            "no reply within " + std::to_string(int(ms)) + " ms"});
        });
        _transfers.emplace(id, std::move(t));
        ensurePoller();
        return id;
    }

    // Covers both stages, a running transfer and a callback still waiting on the clock. An unknown
    // id or one whose callback has begun matches neither map and changes nothing.
    void cancel(HttpRequestId id) {
        auto it = _transfers.find(id);
        if (it != _transfers.end()) {
            release(*it->second);
            _transfers.erase(it);
        }
        if (auto posted = _posted.find(id); posted != _posted.end()) {
            runtime::clock().cancel(posted->second.task);
            _posted.erase(posted);
        }
        dropPollerWhenIdle();
    }

    void cancelScope(runtime::ScopeId scope) {
        // Ids are gathered first because cancel() erases from both maps, which would invalidate
        // the iterator of a loop over them.
        std::vector<HttpRequestId> ids;
        for (const auto& [id, t] : _transfers)
            if (t->scope == scope) ids.push_back(id);
        for (const auto& [id, posted] : _posted)
            if (posted.scope == scope) ids.push_back(id);
        for (auto id : ids) cancel(id);
    }

    void cancelAll() {
        while (!_transfers.empty()) cancel(_transfers.begin()->first);
        for (const auto& [id, posted] : _posted) runtime::clock().cancel(posted.task);
        _posted.clear();
        // A timeout's finish() leaves the poller on until the next pump(), so it can be active
        // here even with no transfers.
        if (_pollerActive) runtime::clock().removePoller(_poller);
        _pollerActive = false;
    }

    // Replies whose callback is posted but has not run yet are not counted.
    std::size_t inFlight() const { return _transfers.size(); }

    void pump() {
        if (!_multi) return;
        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* privateData = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &privateData);
            auto id = static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(privateData));
            auto it = _transfers.find(id);
            if (it == _transfers.end()) continue;
            Transfer& t = *it->second;
            // Copied before finish(), which removes the handle from the multi handle; curl's
            // message may not be read after that.
            CURLcode code = msg->data.result;
            if (code == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
                finish(t, HttpResponse{static_cast<int>(status), std::move(t.body)});
            } else {
                finish(t, errorFor(t, code));
            }
        }
        // finish() does not drop the poller itself, so this happens once after the whole batch.
        dropPollerWhenIdle();
    }

    // Pumps at least once, even with a limit of 0. The loop does not run the clock, so callbacks
    // stay posted for the caller to run.
    bool waitIdle(int maxRealMs) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxRealMs);
        for (;;) {
            pump();
            if (_transfers.empty()) return true;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            // Sleeps until there is network activity, for at most 100 ms a turn: with 250 ms left
            // it waits up to 100, with 30 left up to 30. _multi is set here, since a transfer
            // stays in the map only after ensureMulti() succeeded.
            curl_multi_poll(_multi, nullptr, 0, static_cast<int>(std::min<long long>(left.count(), 100)),
                            nullptr);
        }
    }

  private:
    Engine() = default;
    // Runs at exit, perhaps after the clock is gone: only curl is cleaned up.
    ~Engine() {
        // The easy handles must be detached and freed before the multi handle they belong to.
        for (auto& [id, t] : _transfers) {
            if (!t->easy) continue;
            curl_multi_remove_handle(_multi, t->easy);
            curl_easy_cleanup(t->easy);
        }
        if (_multi) curl_multi_cleanup(_multi);
    }

    // Starts curl at the first web request. A failure leaves _multi null, so the next request
    // tries again.
    bool ensureMulti() {
        if (_multi) return true;
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
        _multi = curl_multi_init();
        return _multi != nullptr;
    }

    void ensurePoller() {
        if (_pollerActive) return;
        _poller = runtime::clock().addPoller([] { instance().pump(); });
        _pollerActive = true;
    }

    void dropPollerWhenIdle() {
        if (_pollerActive && _transfers.empty()) {
            runtime::clock().removePoller(_poller);
            _pollerActive = false;
        }
    }

    // May be called twice: the handle and the task id are cleared once dealt with. The easy handle
    // leaves the multi handle before it is freed, as curl demands.
    void release(Transfer& t) {
        if (t.easy) {
            curl_multi_remove_handle(_multi, t.easy);
            curl_easy_cleanup(t.easy);
            t.easy = nullptr;
        }
        if (t.timeoutTask) runtime::clock().cancel(t.timeoutTask);
        t.timeoutTask = 0;
    }

    // The size test comes first, because an abort by writeBody() arrives as a write error and
    // would otherwise be reported as Transfer. Codes not listed below also end as Transfer, with
    // curl's own text.
    static HttpError errorFor(const Transfer& t, CURLcode code) {
        if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            return {HttpError::Kind::TooLarge, "reply longer than " + std::to_string(t.maxBytes) + " bytes"};
        HttpError::Kind kind = HttpError::Kind::Transfer;
        if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
            code == CURLE_COULDNT_RESOLVE_PROXY)
            kind = HttpError::Kind::Connect;
        else if (code == CURLE_URL_MALFORMAT)
            kind = HttpError::Kind::BadUrl;
        else if (code == CURLE_OPERATION_TIMEDOUT)
            kind = HttpError::Kind::Timeout;
        else if (code == CURLE_WEIRD_SERVER_REPLY || code == CURLE_GOT_NOTHING)
            kind = HttpError::Kind::BadReply;
        if (code == CURLE_UNSUPPORTED_PROTOCOL) {
            // The address was checked before the start: either a redirect led off the web, or what came
            // back is not HTTP at all (curl reports both so). Only the first is the address's fault.
            long status = 0;
            // Gives the last status received: 302 means a redirect led to the refused address,
            // while 0 means no HTTP reply came at all.
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            if (status >= 300 && status < 400)
                return {HttpError::Kind::BadUrl, "redirected to an address that is not http:// or https://"};
            return {HttpError::Kind::BadReply, "the reply is not HTTP"};
        }
        return {kind, curl_easy_strerror(code)};
    }

    // Hands the outcome to a clock task in the request's scope; the transfer is gone from then on.
    void finish(Transfer& t, Outcome outcome) {
        // Done first, so that neither curl nor the timeout can touch the transfer while its parts
        // are moved out below.
        release(t);
        // Only images turn a bad status into an error: a 404 reaches a get() caller as a response
        // but a loadImage() caller as Status.
        if (auto* response = std::get_if<HttpResponse>(&outcome); response && t.isImage) {
            if (!response->isOk()) {
                outcome = HttpError{HttpError::Kind::Status, "status " + std::to_string(response->status)};
            }
        }
        if (auto* error = std::get_if<HttpError>(&outcome))
            runtime::log("http: " + t.logUrl + ": " + kindText(error->kind) + ": " + error->message +
                         "; reported to the caller");
        HttpRequestId id = t.id;
        // finish() often runs from the poller or the timeout, so the request's own scope is made
        // current for the new task.
        runtime::ScopeGuard scope(t.scope);
        runtime::TaskId task = runtime::clock().callLater(
            0, [id, logUrl = t.logUrl, maxW = t.maxImageWidth, maxH = t.maxImageHeight,
                onDone = std::move(t.onDone), onImage = std::move(t.onImage), onError = std::move(t.onError),
                outcome = std::move(outcome)]() mutable {
                // Forgotten before the callback runs, so a callback that cancels its own id finds
                // nothing to cancel.
                instance()._posted.erase(id);
                if (auto* error = std::get_if<HttpError>(&outcome)) {
                    if (onError) onError(*error);
                    return;
                }
                auto& response = std::get<HttpResponse>(outcome);
                if (!onImage) {
                    if (onDone) onDone(response);
                    return;
                }
                // The smaller limit wins: an option of 8192 is cut to 4096, one of 256 stays.
                auto decoded = decodePng(response.body, std::min<std::uint32_t>(maxW, Http::MAX_IMAGE_SIDE),
                                         std::min<std::uint32_t>(maxH, Http::MAX_IMAGE_SIDE));
                if (auto* bitmap = std::get_if<std::shared_ptr<runtime::BitmapData>>(&decoded)) {
                    onImage(std::move(*bitmap));
                    return;
                }
                HttpError bad{HttpError::Kind::BadImage, std::get<std::string>(decoded)};
                runtime::log("http: " + logUrl + ": " + kindText(bad.kind) + ": " + bad.message +
                             "; reported to the caller");
                if (onError) onError(bad);
            });
        // Recorded after callLater() returns, which relies on the task never running inside that
        // call; its erase would otherwise come too early.
        _posted[id] = Posted{task, t.scope};
        // Destroys the transfer, so t must not be used by this method or its callers from here on.
        _transfers.erase(id);
    }

    CURLM* _multi = nullptr;
    std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
    struct Posted {
        runtime::TaskId task;
        runtime::ScopeId scope;
    };
    // Requests that are over but whose callback has not run, kept so that it can still be
    // cancelled.
    std::unordered_map<HttpRequestId, Posted> _posted;
    // Raised before use, so the first id is 1.
    HttpRequestId _lastId = 0;
    runtime::Clock::PollerId _poller = 0;
    bool _pollerActive = false;
};

void endHttpScope(runtime::ScopeId scope) {
    Engine::instance().cancelScope(scope);
}

}  // namespace

HttpRequestId Http::get(std::string_view url, OnHttpResponse onDone, OnHttpError onError,
                        HttpOptions options) {
    return Engine::instance().start(url, nullptr, std::move(onDone), {}, std::move(onError), options);
}

HttpRequestId Http::post(std::string_view url, std::span<const FormField> fields, OnHttpResponse onDone,
                         OnHttpError onError, HttpOptions options) {
    // A local is enough, since curl takes its own copy of the body inside start().
    std::string body = formEncode(fields);
    return Engine::instance().start(url, &body, std::move(onDone), {}, std::move(onError), options);
}

HttpRequestId Http::loadImage(std::string_view url, OnHttpImage onDone, OnHttpError onError,
                              HttpOptions options) {
    // An empty callback would make start() treat this as a plain request, skipping the status
    // check and the decoding and so their errors.
    if (!onDone) onDone = [](std::shared_ptr<runtime::BitmapData>) {};
    return Engine::instance().start(url, nullptr, {}, std::move(onDone), std::move(onError), options);
}

void Http::cancel(HttpRequestId id) {
    Engine::instance().cancel(id);
}
std::size_t Http::inFlight() {
    return Engine::instance().inFlight();
}
bool Http::waitIdle(int maxRealMs) {
    return Engine::instance().waitIdle(maxRealMs);
}
void Http::cancelAll() {
    Engine::instance().cancelAll();
}

}  // namespace platform
