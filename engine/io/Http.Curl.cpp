/*
 * Runs HTTP transfers and local file reads side by side, driven from Poll on one curl multi
 * handle. Send checks the request, builds a Transfer that owns what curl points into, and files it
 * under the id of the promise it returns. Poll moves curl on, turns finished transfers into
 * responses, removes them, and only then resolves their promises; Abort is the other way to settle
 * one. A call that cannot start is rejected with std::invalid_argument, while a failed transfer
 * resolves with a response that describes the error. MoveOnUntil waits for an answer but leaves
 * the settling to Poll.
 */
#include "engine/io/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Promise<HttpResponse> BadCall(const std::string& why)
{
    return Promise<HttpResponse>::Rejected(std::make_exception_ptr(std::invalid_argument("Http: " + why)));
}

// The lower-case scheme of "scheme://...", or nothing for a plain path.
std::string SchemeOf(const std::string& url)
{
    auto end = url.find("://");
    if (end == std::string::npos || end == 0) {
        return {};
    }
    std::string scheme = url.substr(0, end);
    for (char& c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') {
            return {};
        }
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

bool IsWellFormedUrl(const std::string& url)
{
    CURLU* parsed = curl_url();
    // CURLU_NON_SUPPORT_SCHEME lets schemes curl does not know pass this check, so that Send can
    // answer them with its own "unsupported scheme" message.
    bool good = parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
    curl_url_cleanup(parsed);
    return good;
}

// The decoded path of a "file://" URL, or nothing when it names another host.
std::optional<std::string> FilePathOf(const std::string& url)
{
    CURLU* parsed = curl_url();
    std::optional<std::string> path;
    char* text = nullptr;
    if (parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK
        && curl_url_get(parsed, CURLUPART_PATH, &text, CURLU_URLDECODE) == CURLUE_OK) {
        path = text;
    }
    curl_free(text);
    curl_url_cleanup(parsed);
    return path;
}

HttpResponse ReadLocalFile(const std::string& path)
{
    HttpResponse response;
    std::error_code error;
    bool regular = std::filesystem::is_regular_file(path, error);
    auto size = regular ? std::filesystem::file_size(path, error) : 0;
    std::ifstream file(path, std::ios::binary);
    if (regular && !error && file) {
        response.Body.resize(size);
        file.read(reinterpret_cast<char*>(response.Body.data()), static_cast<std::streamsize>(size));
    }
    // Tested again after the read: a file that shrank since its size was taken sets the stream's
    // fail bit, and the partial bytes are dropped. An empty file is a success with an empty body.
    if (!regular || error || !file) {
        response.Body.clear();
        response.Error = "Cannot read file " + path;
        return response;
    }
    response.Result = HttpResult::Success;
    response.StatusCode = 200;
    return response;
}

bool HasLineBreak(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Header lines are sent as given, so a line break would let a value add headers.
bool HasHeaderInjection(const HttpRequest& request)
{
    if (HasLineBreak(request.ContentType)) {
        return true;
    }
    for (const auto& [name, value] : request.Headers) {
        if (name.empty() || HasLineBreak(name) || HasLineBreak(value) || name.find(':') != std::string::npos) {
            return true;
        }
    }
    return false;
}

// One request in flight. curl keeps raw pointers to this object, its error buffer, its header list
// and its request body, so it must stay at one address until the easy handle is gone; hence no
// copying, and a unique_ptr in the map.
struct Transfer {
    Promise<HttpResponse> Response;
    CURLM* Multi = nullptr;
    CURL* Easy = nullptr;
    curl_slist* HeaderLines = nullptr;
    std::vector<std::uint8_t> RequestBody;
    std::vector<std::uint8_t> Received;
    std::size_t MaxBodyBytes = 0;
    bool BodyTooLarge = false;
    char ErrorText[CURL_ERROR_SIZE] = {};
    // A local file is read by the next Poll(), so that Send never blocks the frame.
    std::optional<std::string> LocalPath;

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer()
    {
        // The easy handle must leave the multi handle before it is cleaned up, and the header list
        // is freed last because the easy handle refers to it. Multi is set only once adding has
        // succeeded.
        if (Multi) {
            curl_multi_remove_handle(Multi, Easy);
        }
        if (Easy) {
            curl_easy_cleanup(Easy);
        }
        curl_slist_free_all(HeaderLines);
    }
};

// curl hands over the body in pieces, already decompressed, so the limit counts decoded bytes.
// With a limit of 100 and 90 received, a piece of 10 is kept and one of 20 refused; a limit of 0
// means none. Returning fewer bytes than were offered makes curl end the transfer with a write
// error, and the flag tells Describe the real cause.
size_t AppendBody(char* data, size_t size, size_t count, void* target)
{
    auto& transfer = *static_cast<Transfer*>(target);
    const size_t bytes = size * count;
    if (transfer.MaxBodyBytes > 0 && transfer.Received.size() + bytes > transfer.MaxBodyBytes) {
        transfer.BodyTooLarge = true;
        return 0;
    }
    transfer.Received.insert(transfer.Received.end(), data, data + bytes);
    return bytes;
}

} // namespace

struct Http::State {
    CURLM* Multi = curl_multi_init();
    // By the id of the promise Send returned.
    std::map<int, std::unique_ptr<Transfer>> Transfers;

    ~State()
    {
        // Each Transfer takes its easy handle off the multi handle as it is destroyed, so they
        // must go while that handle still exists.
        Transfers.clear();
        curl_multi_cleanup(Multi);
    }
};

namespace {

void AddHeader(Transfer& transfer, const std::string& line)
{
    transfer.HeaderLines = curl_slist_append(transfer.HeaderLines, line.c_str());
}

void SetUpEasy(Transfer& transfer, const HttpRequest& request)
{
    CURL* easy = transfer.Easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.ConnectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.StallSeconds));
    // curl gives up when the average speed stays below this limit for StallSeconds; 0 seconds also
    // sets the limit to 0, which turns the check off.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, request.StallSeconds > 0 ? request.StallBytesPerSecond : 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.ErrorText);
    transfer.MaxBodyBytes = request.MaxBodyBytes;
    // Refuses a declared length at once; AppendBody catches answers without one.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (!request.ContentType.empty()) {
        AddHeader(transfer, "Content-Type: " + request.ContentType);
    }
    for (const auto& [name, value] : request.Headers) {
        AddHeader(transfer, name + ": " + value);
    }
    if (request.Method == HttpMethod::Post) {
        // CURLOPT_POSTFIELDS does not copy the data, so the body is kept in the Transfer until the
        // request ends.
        transfer.RequestBody = request.Body;
        static const char empty = 0;
        // A null pointer would make curl ask a read callback for the body, so an empty body points
        // at a real byte with a size of 0.
        const char* data = transfer.RequestBody.empty() ? &empty : reinterpret_cast<const char*>(transfer.RequestBody.data());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.RequestBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data);
        // Without this curl waits up to a second for a "100 Continue" on larger bodies.
        AddHeader(transfer, "Expect:");
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.HeaderLines);
}

// Takes two kinds of failure as a sign of a missing network: a name that cannot be resolved, and a
// connect that the system ended with ENETUNREACH or ENETDOWN. A refused connection (ECONNREFUSED)
// does not count.
bool ShowsNetworkDown(CURL* easy, CURLcode code)
{
    if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY) {
        return true;
    }
    long osError = 0;
    curl_easy_getinfo(easy, CURLINFO_OS_ERRNO, &osError);
    return code == CURLE_COULDNT_CONNECT && (osError == ENETUNREACH || osError == ENETDOWN);
}

// A status code shows that a server answered, even if the transfer broke off later, so it is
// tested first. A time-out without a status shows neither case and gives nothing.
std::optional<HttpReach> ReachOf(Transfer& transfer, CURLcode code, long statusCode)
{
    if (statusCode > 0) {
        return HttpReach::ServerReached;
    }
    if (ShowsNetworkDown(transfer.Easy, code)) {
        return HttpReach::NetworkDown;
    }
    return std::nullopt;
}

HttpResponse Describe(Transfer& transfer, CURLcode code)
{
    HttpResponse response;
    curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &response.StatusCode);
    response.Body = std::move(transfer.Received);
    if (code == CURLE_OK) {
        // Only 400 and above count as errors: 304 gives Success, 404 gives ProtocolError. curl
        // follows redirects only when asked, which SetUpEasy does not do, so a 302 also arrives
        // here and is a Success.
        bool httpError = response.StatusCode >= 400;
        response.Result = httpError ? HttpResult::ProtocolError : HttpResult::Success;
        response.Error = httpError ? "HTTP error " + std::to_string(response.StatusCode) : "";
        return response;
    }
    response.Result = code == CURLE_BAD_CONTENT_ENCODING ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
    response.Error = transfer.ErrorText[0] ? transfer.ErrorText : curl_easy_strerror(code);
    // An oversized answer is found either by AppendBody or by curl from the declared length. The
    // part received is cleared here; after other failures it stays in the response.
    if (transfer.BodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.Body.clear();
        response.Error = "Answer larger than " + std::to_string(transfer.MaxBodyBytes) + " bytes";
    }
    return response;
}

} // namespace

Http::Http()
{
    InitCurlOnce();
    _state = std::make_unique<State>();
    if (!_state->Multi) {
        throw std::runtime_error("Http: curl_multi_init failed");
    }
}

Http::~Http() = default;

Promise<HttpResponse> Http::Send(HttpRequest request)
{
    if (request.Url.empty()) {
        return BadCall("empty URL");
    }
    if (request.TimeoutSeconds < 0 || request.ConnectTimeoutSeconds < 0 || request.StallSeconds < 0
        || request.StallBytesPerSecond < 0) {
        return BadCall("negative limit for " + request.Url);
    }
    if (HasHeaderInjection(request)) {
        return BadCall("malformed header for " + request.Url);
    }
    std::string scheme = SchemeOf(request.Url);
    if (!scheme.empty() && !IsWellFormedUrl(request.Url)) {
        return BadCall("malformed URL " + request.Url);
    }
    auto transfer = std::make_unique<Transfer>();
    if (scheme.empty() || scheme == "file") {
        if (request.Method != HttpMethod::Get) {
            return BadCall("only GET reads a local file: " + request.Url);
        }
        auto path = scheme.empty() ? std::optional<std::string>(request.Url) : FilePathOf(request.Url);
        if (!path) {
            return BadCall("file URL of another host: " + request.Url);
        }
        transfer->LocalPath = std::move(path);
    } else if (scheme == "http" || scheme == "https") {
        transfer->Easy = curl_easy_init();
        if (!transfer->Easy) {
            return BadCall("curl_easy_init failed");
        }
        SetUpEasy(*transfer, request);
        if (curl_multi_add_handle(_state->Multi, transfer->Easy) != CURLM_OK) {
            return BadCall("curl_multi_add_handle failed");
        }
        transfer->Multi = _state->Multi;
    } else {
        return BadCall("unsupported scheme in " + request.Url);
    }
    Promise<HttpResponse> response = transfer->Response;
    _state->Transfers.emplace(response.Id(), std::move(transfer));
    return response;
}

Promise<HttpResponse> Http::Get(std::string url, int timeoutSeconds,
    std::vector<std::pair<std::string, std::string>> headers)
{
    HttpRequest request;
    request.Url = std::move(url);
    request.Headers = std::move(headers);
    request.TimeoutSeconds = timeoutSeconds;
    return Send(std::move(request));
}

Promise<HttpResponse> Http::Post(std::string url, std::vector<std::uint8_t> body, std::string contentType,
    int timeoutSeconds, std::vector<std::pair<std::string, std::string>> headers)
{
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(body);
    request.ContentType = std::move(contentType);
    request.Headers = std::move(headers);
    request.TimeoutSeconds = timeoutSeconds;
    return Send(std::move(request));
}

bool Http::Abort(const Promise<HttpResponse>& request)
{
    auto found = _state->Transfers.find(request.Id());
    if (found == _state->Transfers.end()) {
        return false;
    }
    // The promise is copied out because erasing destroys the Transfer, and it is resolved last so
    // that a continuation finds the request already gone.
    Promise<HttpResponse> response = found->second->Response;
    _state->Transfers.erase(found);
    HttpResponse aborted;
    aborted.Error = "Request aborted";
    response.Resolve(std::move(aborted));
    return true;
}

std::vector<HttpReach> Http::Poll()
{
    int running = 0;
    curl_multi_perform(_state->Multi, &running);
    std::vector<std::pair<Promise<HttpResponse>, HttpResponse>> finished;
    std::vector<HttpReach> reaches;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_state->Multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURLcode code = message->data.result;
        char* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        auto& transfer = *reinterpret_cast<Transfer*>(owner);
        HttpResponse outcome = Describe(transfer, code);
        if (auto reach = ReachOf(transfer, code, outcome.StatusCode)) {
            reaches.push_back(*reach);
        }
        finished.emplace_back(transfer.Response, std::move(outcome));
        // Erasing removes the easy handle from curl, after which the message is no longer valid;
        // its code has been copied, and the promise and outcome are already in the finished list.
        _state->Transfers.erase(transfer.Response.Id());
    }
    for (auto it = _state->Transfers.begin(); it != _state->Transfers.end();) {
        if (it->second->LocalPath) {
            finished.emplace_back(it->second->Response, ReadLocalFile(*it->second->LocalPath));
            it = _state->Transfers.erase(it);
        } else {
            ++it;
        }
    }
    // Settled only now, so that a continuation may start or abort other requests.
    for (auto& [response, outcome] : finished) {
        response.Resolve(std::move(outcome));
    }
    return reaches;
}

// With three held, one of them a local file, at most two run in curl and the result is true at
// once; with nothing held it is false at once. No promise is resolved here, so a Poll must follow
// to deliver the answer.
bool Http::MoveOnUntil(std::chrono::steady_clock::time_point deadline)
{
    // Every transfer held is moving in curl or is a local file the next Poll
    // reads: fewer moving than held means an answer is there.
    const auto held = static_cast<int>(_state->Transfers.size());
    int running = 0;
    curl_multi_perform(_state->Multi, &running);
    while (running > 0 && running >= held) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            return false;
        }
        curl_multi_poll(_state->Multi, nullptr, 0, static_cast<int>(left), nullptr);
        curl_multi_perform(_state->Multi, &running);
    }
    return running < held;
}

std::size_t Http::PendingCount() const
{
    // Includes answers that curl has finished but Poll has not yet collected, and local files
    // waiting to be read.
    return _state->Transfers.size();
}

} // namespace engine
