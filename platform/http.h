#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/url_encode.h"
#include "runtime/display/bitmap.h"

namespace platform {

struct HttpResponse {
    int status = 0;
    std::string body;
    bool isOk() const { return status >= 200 && status < 300; }
};

struct HttpError {
    // BadUrl is the address's fault (before or after a redirect); BadReply the server's: what it sent
    // back is not HTTP, or nothing at all.
    enum class Kind { BadUrl, Connect, Timeout, TooLarge, Transfer, Status, BadImage, BadReply };
    Kind kind = Kind::Transfer;
    std::string message;
};

struct HttpOptions {
    double timeoutMs = 15000;            // on the runtime clock, from the start of the request
    std::size_t maxBytes = 1024 * 1024;  // a longer reply fails with TooLarge
    // Images only: a PNG whose header claims more on a side fails with BadImage before any decoding, so a
    // small file cannot stall a frame by decoding into a huge picture.
    int maxImageWidth = 4096;
    int maxImageHeight = 4096;
};

using HttpRequestId = std::uint64_t;
using OnHttpResponse = std::function<void(const HttpResponse&)>;
using OnHttpError = std::function<void(const HttpError&)>;
using OnHttpImage = std::function<void(std::shared_ptr<runtime::BitmapData>)>;

// HTTP over libcurl's multi interface, driven by the runtime clock's poll so that no frame waits on the
// network. Exactly one callback per request runs later as a task on the clock (never inside the call
// that starts it), in the scope that started the request: ending that scope, or cancel(), drops the
// request and its callback. Only http:// and https:// are fetched, redirects included. Failures are
// logged once here (the address without its query), so callers need not log them again.
class Http {
  public:
    // A reply with any status is a response; failures to get one are errors.
    static HttpRequestId get(std::string_view url, OnHttpResponse onDone, OnHttpError onError = {},
                             HttpOptions options = {});
    // application/x-www-form-urlencoded body.
    static HttpRequestId post(std::string_view url, std::span<const FormField> fields, OnHttpResponse onDone,
                              OnHttpError onError = {}, HttpOptions options = {});
    // A PNG decoded to premultiplied ARGB32; a status other than 2xx fails with Status, bytes that are
    // not a PNG (or one larger than the options' maximum, and never than MAX_IMAGE_SIDE, on a side) with
    // BadImage.
    static constexpr int MAX_IMAGE_SIDE = 4096;
    static HttpRequestId loadImage(std::string_view url, OnHttpImage onDone, OnHttpError onError = {},
                                   HttpOptions options = {.timeoutMs = 15000, .maxBytes = 4 * 1024 * 1024});
    static void cancel(HttpRequestId id);
    static std::size_t inFlight();

    // Tests: blocks in real time, at most maxRealMs, until every transfer has finished and its callback
    // is posted on the clock (run it with clock().runDue()). False when some are still running.
    static bool waitIdle(int maxRealMs);
    // Drops every request without calling back (tests, before resetting the clock).
    static void cancelAll();
};

}  // namespace platform
