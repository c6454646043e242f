#pragma once
// HTTP GET and POST for the game: many requests in flight at once, driven by
// Poll() on the main thread, each finishing as a promise of its response. The
// promise resolves for every outcome the network gives (HTTP errors, time-outs
// and refused connections included) and rejects only for a bad call. A GET of a
// "file://" URL or a plain path reads a local file instead, on the next Poll().
// The transport has no side effects: Poll() tells its caller what the finished
// transfers showed of the network.

#include "engine/core/Promise.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// How a transfer ended, as the engine's web requests report it.
enum class HttpResult {
    Success,             // a whole answer arrived, whatever its status
    ConnectionError,     // no answer: refused, unresolved, timed out, aborted, cut off
    ProtocolError,       // the answer's status is an HTTP error (400 and above)
    DataProcessingError, // the answer arrived but could not be decoded
};

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    std::vector<std::uint8_t> Body;
    std::string ContentType;
    std::vector<std::pair<std::string, std::string>> Headers;
    static constexpr int DEFAULT_CONNECT_TIMEOUT = 10;
    static constexpr int DEFAULT_STALL_SECONDS = 20;

    // Limit for the whole attempt, in seconds; 0 means none, so that a large
    // download that keeps moving still finishes.
    int TimeoutSeconds = 0;
    // Limit for making the connection, in seconds; 0 means curl's own.
    int ConnectTimeoutSeconds = DEFAULT_CONNECT_TIMEOUT;
    // A transfer that moves fewer than StallBytesPerSecond for StallSeconds has
    // stalled and ends as a connection error; 0 seconds turns this off.
    int StallSeconds = DEFAULT_STALL_SECONDS;
    long StallBytesPerSecond = 1;
    // An answer body larger than this ends as a connection error; 0 means no limit.
    std::size_t MaxBodyBytes = 0;
};

// What a finished transfer showed of the network.
enum class HttpReach {
    ServerReached, // a server answered, whatever its status
    NetworkDown,   // no name resolution or no route: the network itself is down
};

struct HttpResponse {
    HttpResult Result = HttpResult::ConnectionError;
    long StatusCode = 0;
    std::vector<std::uint8_t> Body;
    std::string Error;

    // What callers count as success: the transfer succeeded with status 200.
    bool IsOk() const { return Result == HttpResult::Success && StatusCode == 200; }
    std::string Text() const { return std::string(Body.begin(), Body.end()); }
};

class Http {
public:
    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    // Starts the request. Rejects at once for an empty URL, a scheme other than
    // http, https or file, a negative limit or a POST of a local file.
    Promise<HttpResponse> Send(HttpRequest request);
    Promise<HttpResponse> Get(std::string url, int timeoutSeconds = 0,
        std::vector<std::pair<std::string, std::string>> headers = {});
    Promise<HttpResponse> Post(std::string url, std::vector<std::uint8_t> body, std::string contentType, int timeoutSeconds = 0,
        std::vector<std::pair<std::string, std::string>> headers = {});

    // Ends a request that Send returned and that has not finished: its promise
    // resolves at once with a connection error "Request aborted". False when the
    // request is unknown or already finished.
    bool Abort(const Promise<HttpResponse>& request);

    // Moves every transfer on without blocking and settles the finished ones;
    // returns what those that showed anything of the network showed, in order.
    std::vector<HttpReach> Poll();

    // Lets the transfers under way move on (connect, send, receive) until the
    // deadline or until one of them has its answer, whichever comes first;
    // settles nothing, so the answers that came are settled by the next Poll().
    // For the time a frame loop would otherwise sleep: true when an answer
    // waits for that Poll, so that the loop need not sleep out the frame.
    bool MoveOnUntil(std::chrono::steady_clock::time_point deadline);

    // Requests started and not yet settled.
    std::size_t PendingCount() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace engine
