/*
 * Sends operations to the server one HTTP attempt at a time and hands their answers back. Queued
 * commands are gathered into a batch, Request turns an operation into a body and a request
 * creator, and Process posts the head of the queue, which stays there until an attempt succeeds.
 * The answer text is then read line by line on the main thread, while failures go to the preloader
 * or an error window whose button resumes the queue or reloads the game. Log uploads bypass the
 * queue.
 */
#include "Network/Queries/QueryManager.h"

#include "BuildSettings/BuildSettings.h"
#include "BuildSettings/GameConsts.h"
#include "BuildSettings/NetworkSettings.h"
#include "BuildSettings/SigningSettings.h"
#include "Core/Locker.h"
#include "Game.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/CredentialMask.h"
#include "Network/Queries/Files/Crc32LoadFileException.h"
#include "Network/Queries/Operations/MultiRequestOperation.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include "engine/core/Log.h"
#include "engine/io/Compression.h"
#include "engine/io/DeviceInfo.h"
#include "engine/io/Reachability.h"
#include "engine/json/Mapper.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <limits>
#include <random>

namespace {

void Write(engine::LogLevel level, std::string_view text)
{
    engine::Log::Write(level, std::string(QueryManager::TAG) + std::string(text));
}

// A random integer from 1 to below the largest signed 32-bit value, drawn anew for every attempt.
std::string RandomQueryValue()
{
    std::uniform_int_distribution<std::int32_t> values(1, std::numeric_limits<std::int32_t>::max() - 1);
    return std::to_string(values(engine::Random::Generator()));
}

std::string CurrentUid() { return Game::User != nullptr ? Game::User->Uid() : std::string(); }

std::string CurrentNetwork()
{
    return Game::Social != nullptr ? Game::Social->Network.value_or("") : std::string();
}

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// The kinds whose recovery is to run the queue again; for the others the game is reloaded.
bool IsNetworkKind(QueryErrorType errorType)
{
    return errorType == QueryErrorType::Network || errorType == QueryErrorType::Server;
}

// The platform's error text, or the status when the transfer itself succeeded.
std::string ErrorText(const engine::HttpResponse& response)
{
    return response.Error.empty() ? "HTTP status " + std::to_string(response.StatusCode) : response.Error;
}

void UnlockRequest()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(QueryManager::REQUEST_LOCK_KEY);
    }
}

// Restores the lock that OnError released, but only if it was held at that moment, so a retry does
// not lock a game that was not locked before.
void RelockRequest(bool wasLocked)
{
    if (wasLocked && Game::Locker != nullptr) {
        Game::Locker->Lock(QueryManager::REQUEST_LOCK_KEY);
    }
}

} // namespace

// The lambda keeps only a reference to http, which must therefore outlive this manager.
QueryManager::QueryManager(engine::Http& http)
    : QueryManager([&http](engine::HttpRequest request) { return http.Send(std::move(request)); })
{
}

QueryManager::QueryManager(Transport transport) : _transport(std::move(transport)) {}

// Dropping the token first makes pending callbacks that hold it weakly skip their work before the
// other members are destroyed.
QueryManager::~QueryManager() { _alive.reset(); }

// --- Commands

engine::Promise<void> QueryManager::MultiRequest(std::shared_ptr<IOperation> operation)
{
    engine::Promise<void> promise;
    _queueMulti.push_back({operation, promise});
    OnAddOperation.Invoke(operation);
    // Every command schedules its own check. When three are queued in one frame, the first check
    // that passes takes all three and the later ones find the queue empty.
    Utils::NextFrame().Then(WhileAlive([this] { CheckMultiQuery(); })).Done();
    return promise;
}

engine::Promise<void> QueryManager::MultiRequestNotFarmEditor(std::shared_ptr<IOperation> operation)
{
    if (BuildSettings::IsFarmEditor()) {
        // Resolved without queuing, so OnAddOperation is not raised for the command either.
        return engine::Promise<void>::Resolved();
    }
    return MultiRequest(std::move(operation));
}

void QueryManager::ForceSendMultiRequest() { CheckMultiQuery(true); }

void QueryManager::CheckMultiQuery() { CheckMultiQuery(false); }

void QueryManager::CheckMultiQuery(bool force)
{
    // Force overrides only the wait for the previous batch. A closed queue, an empty one or a wait
    // for the last answers stops a forced call too.
    if ((_isMultiRequestProcessing && !force) || !_canAddNewRequestToQueue || _queueMulti.empty()
        || _isWaitingForLastAnswer) {
        return;
    }
    // Before the commands leave the queue, so a bad call loses none of them.
    CheckServer();
    _isMultiRequestProcessing = true;
    std::vector<BatchEntry> batch = std::move(_queueMulti);
    _queueMulti.clear();
    std::vector<std::shared_ptr<BaseRequest>> requests;
    for (const auto& entry : batch) {
        // An entry without an operation or a record is left out of the request but stays in the
        // batch, so its promise is settled with the others.
        if (entry.Operation != nullptr && entry.Operation->RequestObject() != nullptr) {
            // Shares the operation's ownership, so the record lives as long as the batch.
            requests.emplace_back(entry.Operation, entry.Operation->RequestObject());
        }
    }
    auto operation = std::make_shared<MultiRequestOperation>(std::move(requests));
    std::weak_ptr<bool> alive = _alive;
    // Both callbacks copy the batch, which keeps the commands and their promises alive until the
    // exchange ends.
    RequestPromise(operation, false)
        .Then(
            [this, alive, batch](const std::shared_ptr<BaseApiResponse>& answer) {
                if (alive.lock()) {
                    OnBatchAnswered(batch, answer);
                }
            },
            [this, alive, batch](const std::exception_ptr& error) {
                if (alive.lock()) {
                    OnBatchDropped(batch, error);
                }
            })
        .Done();
}

void QueryManager::OnBatchAnswered(const std::vector<BatchEntry>& batch, const std::shared_ptr<BaseApiResponse>& answer)
{
    // Taken before the updates and the promise callbacks, since code run by either may destroy the
    // manager.
    std::weak_ptr<bool> alive = _alive;
    if (answer != nullptr && answer->Responses && Game::ServerDataUpdater != nullptr) {
        // The data is updated before the promises are resolved, so code waiting on a command finds
        // the new state.
        for (const auto& element : *answer->Responses) {
            Game::ServerDataUpdater->Update(element);
        }
    }
    for (const auto& entry : batch) {
        Utils::ResolveOnce(entry.Promise);
    }
    if (!alive.lock()) {
        return;
    }
    // Only now may an unforced check send again. The direct call below picks up commands that were
    // queued while this batch was under way, whose own checks had returned early.
    _isMultiRequestProcessing = false;
    if (!_isWaitingForLastAnswer) {
        CheckMultiQuery(false);
    }
}

void QueryManager::OnBatchDropped(const std::vector<BatchEntry>& batch, const std::exception_ptr& error)
{
    for (const auto& entry : batch) {
        Utils::RejectOnce(entry.Promise, error);
    }
    _isMultiRequestProcessing = false;
}

void QueryManager::CheckServer() const
{
    if (Server.empty()) {
        throw std::invalid_argument(std::string(TAG) + "Invalid parameters");
    }
}

// Kept apart from CheckRequestObject, which takes a reference and so needs this check to have
// passed.
void QueryManager::CheckOperation(const IOperation* operation)
{
    if (operation == nullptr) {
        throw std::invalid_argument(std::string(TAG) + "Operation is null");
    }
}

void QueryManager::CheckRequestObject(const IOperation& operation)
{
    if (operation.RequestObject() == nullptr) {
        throw std::invalid_argument(std::string(TAG) + "Hasn't RequestObject");
    }
}

std::exception_ptr QueryManager::CantSend() { return std::make_exception_ptr(std::runtime_error("Can't send")); }

void QueryManager::LockRequest(bool needLock)
{
    if (needLock && Game::Locker != nullptr) {
        Game::Locker->Lock(REQUEST_LOCK_KEY);
    }
}

void QueryManager::OnAloneAnswered(bool needLock)
{
    if (needLock) {
        UnlockRequest();
    }
}

// The failed request may have been the last one outstanding, so the wait for the last answers is
// tested again after the lock is released.
void QueryManager::OnAloneDropped(bool needLock)
{
    OnAloneAnswered(needLock);
    ResolveWaitForLastAnswer();
}

// --- Control of the queue

void QueryManager::LockNewRequestsQueue() { _canAddNewRequestToQueue = false; }

void QueryManager::UnlockNewRequestsQueue() { _canAddNewRequestToQueue = true; }

engine::Promise<void> QueryManager::WaitForLastAnswers()
{
    // From here on CheckMultiQuery sends no batch, forced or not, until ResetManager clears the
    // flag.
    _isWaitingForLastAnswer = true;
    engine::Promise<void> promise;
    _waitForLastAnswerPromise = promise;
    // With no numbered request outstanding, the promise is resolved within this call.
    ResolveWaitForLastAnswer();
    return promise;
}

// Works by count, not by comparing numbers: Request raises the counter for each numbered record,
// and the callbacks in Queue lower it on an answer or a failure.
bool QueryManager::IsLastSequenceGot() const { return _unansweredRequests == 0; }

void QueryManager::ResolveWaitForLastAnswer()
{
    if (_isWaitingForLastAnswer && _waitForLastAnswerPromise && IsLastSequenceGot()) {
        Utils::ResolveOnce(*_waitForLastAnswerPromise);
    }
}

void QueryManager::Invalidate() { IsValid = false; }

void QueryManager::ResetManager()
{
    std::vector<RequestBundle> dropped;
    // The head stays because it may be under way, and OnAttemptDone matches an answer to its
    // request by taking the head. With A, B and C queued, B and C are dropped and A remains.
    while (_requestsQueue.size() > 1) {
        dropped.push_back(std::move(_requestsQueue[1]));
        _requestsQueue.erase(_requestsQueue.begin() + 1);
    }
    IsValid = true;
    _sequence = 1;
    _canAddNewRequestToQueue = true;
    _isWaitingForLastAnswer = false;
    if (_waitForLastAnswerPromise) {
        Utils::ResolveOnce(*_waitForLastAnswerPromise);
        _waitForLastAnswerPromise.reset();
    }
    // Callers of dropped requests learn it instead of waiting for an answer that never comes.
    auto error = std::make_exception_ptr(std::runtime_error(std::string(TAG) + "Request dropped by ResetManager"));
    // Rejected only after the state is reset, so a callback that sends a new request meets a
    // usable queue. Each rejection also runs the failure callback set in Queue, which lowers the
    // count of unanswered requests.
    for (auto& bundle : dropped) {
        Utils::RejectOnce(bundle.Callback, error);
    }
}

// Returns the value before the increase: after a reset the first numbered request gets 1 and the
// second gets 2.
std::uint32_t QueryManager::GetSequence() { return _sequence++; }

// --- Lower layers

engine::Promise<void> QueryManager::Request(std::shared_ptr<IOperation> operation)
{
    CheckServer();
    CheckOperation(operation.get());
    // A batch is not announced, because MultiRequest has already announced each command in it.
    if (dynamic_cast<MultiRequestOperation*>(operation.get()) == nullptr) {
        OnAddOperation.Invoke(operation);
    }
    // The last check before a number is taken: a throw here leaves neither a gap in the numbers
    // nor a count that no answer would lower.
    CheckRequestObject(*operation);

    BaseRequest& request = *operation->RequestObject();
    request.PrepareToSend();
    auto* apiRequest = dynamic_cast<BaseApiRequest*>(&request);
    // Only game commands are numbered; other requests use up no number and do not hold back
    // WaitForLastAnswers. The number is set before Write reads the record below.
    if (apiRequest != nullptr) {
        apiRequest->Sequence = GetSequence();
        ++_unansweredRequests;
    }
    const std::string json = engine::json::ToText(request.Write());
    // The body is the hash of the JSON with the salt appended, followed by the JSON alone, so the
    // salt itself is not posted. Copies of the creator share these bytes.
    auto body = std::make_shared<const std::vector<std::uint8_t>>(Bytes(Utils::Hash(json + SigningSettings::Salt()) + json));
    std::string logged = operation->ToString() + "\r\n" + CredentialMask::Mask(json);
    std::string requestFile = operation->GetRequestFile();
    // Runs anew for each attempt. The URL is rebuilt, so it follows a changed Server and draws a
    // new random value, while the body and the sequence number in it stay the same.
    auto creator = [this, requestFile, logged, body] {
        engine::HttpRequest http;
        http.Method = engine::HttpMethod::Post;
        http.Url = GetRequest(requestFile);
        http.Body = *body;
        http.ContentType = "application/json";
        Write(engine::LogLevel::Debug, "--> Request " + http.Url + " " + logged);
        return http;
    };

    // Settled after the answer has been processed, which is later than the end of the HTTP
    // exchange.
    engine::Promise<void> handled;
    Queue({std::move(operation), std::move(creator), apiRequest != nullptr, handled}, false);
    return handled;
}

void QueryManager::Queue(PostedOperation posted, bool again)
{
    std::weak_ptr<bool> alive = _alive;
    // Runs when the exchange ends either way. The test for zero matters because the counter would
    // otherwise pass below its lowest meaningful value.
    auto countAnswered = [this, alive, numbered = posted.Numbered] {
        if (numbered && alive.lock() && _unansweredRequests > 0) {
            --_unansweredRequests;
        }
    };
    (again ? RequeueRequest(posted.Creator) : SendRequest(posted.Creator))
        .Then(
            [this, alive, posted, countAnswered](const engine::HttpResponse& response) mutable {
                countAnswered();
                // The text is taken out of the response here, because the main-thread action may
                // run after this callback has returned and the reference is gone.
                Game::ExecuteOnMainThread([this, alive, posted, text = response.Text()]() mutable {
                    try {
                        // False leaves the promise open: the operation is either sent again with
                        // the same promise or given up for a new load of the game.
                        if (alive.lock() && !HandleAnswer(posted, text)) {
                            return;
                        }
                    } catch (...) {
                        // The caller learns of the failure through the promise, and the rethrow
                        // passes the same exception on to whatever runs the action.
                        posted.Handled.Reject(std::current_exception());
                        throw;
                    }
                    posted.Handled.Resolve();
                });
            },
            [handled = posted.Handled, countAnswered](const std::exception_ptr& error) mutable {
                countAnswered();
                handled.Reject(error);
            })
        .Done();
}

engine::Promise<engine::HttpResponse> QueryManager::SendRequest(std::function<engine::HttpRequest()> requestCreator)
{
    RequestBundle bundle{std::move(requestCreator), 0, {}};
    // Copied before the bundle is moved into the queue; the caller's copy is settled through the
    // one in the bundle.
    engine::Promise<engine::HttpResponse> promise = bundle.Callback;
    _requestsQueue.push_back(std::move(bundle));
    Process();
    return promise;
}

// Unlike SendRequest this does not call Process, so the request waits until something else resumes
// the queue, such as the preloader's button.
engine::Promise<engine::HttpResponse> QueryManager::RequeueRequest(std::function<engine::HttpRequest()> requestCreator)
{
    RequestBundle bundle{std::move(requestCreator), 0, {}};
    engine::Promise<engine::HttpResponse> promise = bundle.Callback;
    // Ahead of later requests, behind the one under way, whose answer pops the head.
    const bool busy = _inProcess && !_requestsQueue.empty();
    // With A under way and B waiting, a requeued X gives A, X, B; with nothing under way it gives
    // X, B.
    _requestsQueue.insert(_requestsQueue.begin() + (busy ? 1 : 0), std::move(bundle));
    return promise;
}

void QueryManager::Process()
{
    // The in-process flag is set during an attempt and also during the pause before a retry, so
    // extra calls in that time do nothing. Both paths call Process again when they finish.
    if (!IsValid || _inProcess || _requestsQueue.empty()) {
        return;
    }
    if (!engine::Reachability::IsReachable()) {
        const std::string text = std::string(TAG) + "InternetReachability NotReachable";
        engine::Log::Write(engine::LogLevel::Warning, text);
        // The request keeps its place and its attempt count, since nothing was posted. The message
        // was logged just above, so OnError is told not to log it again.
        OnError(QueryErrorType::Network, text, false);
        return;
    }
    StartAttempt(_requestsQueue.front());
}

void QueryManager::StartAttempt(RequestBundle& bundle)
{
    engine::HttpRequest request = bundle.RequestCreator();
    request.TimeoutSeconds = DefaultRequestTimeout;
    request.MaxBodyBytes = NetworkSettings::MaxAnswerBytes();
    bundle.Attemp += 1;
    _inProcess = true;
    Write(engine::LogLevel::Debug, "--> SendWebRequest " + request.Url);

    // Each attempt has its own number, so a late timer cannot mark a newer attempt as slow: if
    // attempt 4 has ended and 5 is running, the timer of 4 finds 5 and does nothing. The timer
    // changes only the indicator and does not stop the transfer.
    const std::uint64_t attempt = ++_attemptCount;
    _currentAttempt = attempt;
    Utils::Wait(static_cast<float>(BadInternetTimeout))
        .Then(WhileAlive([this, attempt] {
            if (_currentAttempt == attempt) {
                IsGoodInternet.SetValue(false);
            }
        }))
        .Done();
    std::weak_ptr<bool> alive = _alive;
    _transport(std::move(request))
        .Then([this, alive](const engine::HttpResponse& response) {
            if (alive.lock()) {
                OnAttemptDone(response);
            }
        })
        .Done();
}

void QueryManager::OnAttemptDone(const engine::HttpResponse& response)
{
    _inProcess = false;
    _currentAttempt = 0;
    // The indicator tells of a slow attempt, not a failed one, so the end of an attempt sets it
    // back whatever the outcome.
    IsGoodInternet.SetValue(true);
    if (_requestsQueue.empty()) {
        return;
    }
    if (response.IsOk()) {
        // Removed before its promise is resolved, because the callbacks may add requests to the
        // queue, and the flag cleared above lets SendRequest start one at once.
        RequestBundle bundle = std::move(_requestsQueue.front());
        _requestsQueue.pop_front();
        std::weak_ptr<bool> alive = _alive;
        bundle.Callback.Resolve(response);
        // The callbacks of the promise may have destroyed the manager.
        if (alive.lock()) {
            Process();
        }
        return;
    }
    if (response.StatusCode == 500) {
        engine::Log::Write(engine::LogLevel::Error, std::string(TAG) + "request.respoinseCode = 500");
    }
    RequestBundle& bundle = _requestsQueue.front();
    // The count was raised when the attempt started, so there is one post more than Attempts: if
    // it were 3, failures 1 to 3 would be retried and the fourth reported.
    if (bundle.Attemp <= Attempts) {
        Write(engine::LogLevel::Warning, "request.attempWarning " + std::to_string(bundle.Attemp));
        RetryLater();
        return;
    }
    const std::string error = ErrorText(response);
    Write(engine::LogLevel::Warning, "request.isNetworkError " + error);
    // The request stays at the head with its promise open, and a retry from the error screen gets
    // a full series of attempts again.
    bundle.Attemp = 0;
    OnError(QueryErrorType::Network, error, true);
}

void QueryManager::RetryLater()
{
    // Held through the pause, so a request added meanwhile cannot start the head early. It must be
    // cleared before Process, which would otherwise return at once.
    _inProcess = true;
    Utils::Wait(BetweenAttemptsTimeout)
        .Then(WhileAlive([this] {
            _inProcess = false;
            Process();
        }))
        .Done();
}

bool QueryManager::HandleAnswer(PostedOperation& posted, const std::string& text)
{
    IOperation& operation = *posted.Operation;
    std::optional<Unreadable> unreadable;
    // All lines are read before any record is handed over, so an answer refused during loading
    // leaves no partial records in the operation that is sent again.
    std::vector<std::shared_ptr<BaseResponse>> records = ReadAnswer(operation, text, unreadable);
    if (unreadable && IsLoadingWithPreloader()) {
        if (unreadable->CachedCopy) {
            ReloadForBadCachedCopy(unreadable->Error);
        } else {
            RefuseUnreadableAnswer(posted, unreadable->Error);
        }
        return false;
    }
    // Outside loading, an unreadable line arrives here as an error record: CheckAnswer reports it,
    // and the operation still receives it and ends normally.
    for (auto& record : records) {
        // Checked first, because the next line moves the pointer away.
        CheckAnswer(operation, *record);
        operation.AcceptResponse(std::move(record));
    }
    operation.OnResponseEnd();
    return true;
}

std::vector<std::shared_ptr<BaseResponse>> QueryManager::ReadAnswer(
    const IOperation& operation, const std::string& text, std::optional<Unreadable>& unreadable) const
{
    const std::string name = operation.ToString();
    std::vector<std::shared_ptr<BaseResponse>> records;
    std::size_t start = 0;
    // The last line needs no newline, as a failed find is capped to the text's size. For "a\n\nb"
    // the starts are 0, 2, 3 and 5: "a" is read, the empty line skipped, "b" read, and 5 passes
    // the size of 4. Empty text gives no records.
    while (start <= text.size()) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        if (!line.empty()) {
            Write(engine::LogLevel::Debug, "<-- Response " + name + "\r\n"
                    + (line.size() > MAX_LOGGED_RESPONSE ? std::string(TOO_LONG_RESPONSE) : CredentialMask::Mask(line)));
            records.push_back(ParseLine(operation, line, unreadable));
        }
        start = end + 1;
    }
    return records;
}

// While the game loads, a step must not go on with records it could not read:
// the answer fails as a failed request does, and the preloader's Refresh sends it again.
void QueryManager::RefuseUnreadableAnswer(PostedOperation& posted, const std::string& error)
{
    // The callback in Queue has already counted this exchange as answered. Counting it again keeps
    // WaitForLastAnswers from resolving before the repeated one ends.
    if (posted.Numbered) {
        ++_unansweredRequests;
    }
    // Next frame, once the attempt that brought this answer has ended: it goes on
    // to the head of the queue, which must wait for the Refresh.
    Utils::NextFrame()
        .Then(WhileAlive([this, posted, error] {
            // Queued before the error is shown, so the button finds it in place. The same creator
            // is used, so the body and its sequence number do not change.
            Queue(posted, true);
            OnError(QueryErrorType::Network, error, true);
        }))
        .Done();
}

// While the game loads, the step waits for the load to start anew: its new
// request carries the cleared numbers and is answered with full copies.
void QueryManager::ReloadForBadCachedCopy(const std::string& error)
{
    UnlockRequest();
    Write(engine::LogLevel::Error, "Query Error [" + std::string(ToString(QueryErrorType::GameLogic)) + "]: " + error);
    // Called directly instead of through OnError, whose switch to the fallback server would resume
    // the queue. The GameLogic kind gives the button a reload rather than a retry.
    ShowPreloaderError(QueryErrorType::GameLogic, error, false);
}

std::shared_ptr<BaseResponse> QueryManager::ParseLine(
    const IOperation& operation, const std::string& line, std::optional<Unreadable>& unreadable) const
{
    // A failure in reading or in OnParsed becomes an error record, so one bad line does not keep
    // the others from being read.
    try {
        const auto started = std::chrono::steady_clock::now();
        std::shared_ptr<BaseResponse> response = operation.ReadResponse(line);
        const std::chrono::duration<float> seconds = std::chrono::steady_clock::now() - started;
        response->OnParsed(line, seconds.count());
        return response;
    } catch (const std::exception& error) {
        engine::Log::Write(engine::LogLevel::Error, std::string(TAG) + error.what());
        // Only the first failure is kept; its exception type decides whether HandleAnswer reloads
        // the game or sends the request again.
        if (!unreadable) {
            unreadable = Unreadable{error.what(), dynamic_cast<const Crc32LoadFileException*>(&error) != nullptr};
        }
        return operation.ErrorResponse(error.what());
    }
}

void QueryManager::CheckAnswer(const IOperation& operation, const BaseResponse& response)
{
    if (!response.Warning.empty()) {
        engine::Log::Write(engine::LogLevel::Warning,
            std::string(TAG) + " <-- Response Warring " + response.Warning + " " + operation.ToString());
    }
    if (!response.Error.empty()) {
        // Matched as a part of the text, so the server may put other words around the marker.
        const bool secondCopy = response.Error.find(ERROR_SEQUENCE) != std::string::npos;
        OnError(secondCopy ? QueryErrorType::SecondCopy : QueryErrorType::GameLogic, response.Error, true);
    }
}

std::string QueryManager::GetRequest(std::string_view requestFile, QueryParameters parameters) const
{
    parameters.emplace_back("rnd", RandomQueryValue());
    // A uid given by the caller wins. Log uploads pass their own, and even an empty one keeps a
    // second from being added.
    const bool hasUid = std::any_of(parameters.begin(), parameters.end(), [](const auto& pair) { return pair.first == "uid"; });
    const std::string uid = CurrentUid();
    if (ShowUidInGet && !hasUid && !uid.empty()) {
        parameters.emplace_back("uid", uid);
    }
    return Utils::GetURL(Server + std::string(requestFile), parameters);
}

// --- Failures

void QueryManager::OnError(QueryErrorType errorType, const std::optional<std::string>& message, bool needLogError)
{
    // Read before the unlock below, so a retry can bring back the same state.
    const bool wasLocked = Game::Locker != nullptr && Game::Locker->IsLockedByKey(REQUEST_LOCK_KEY);
    UnlockRequest();
    if (needLogError) {
        std::string text = "Query Error [" + std::string(ToString(errorType)) + "]" + (message ? ": " + *message : "");
        Write(errorType == QueryErrorType::GameLogic ? engine::LogLevel::Error : engine::LogLevel::Warning, text);
    }
    if (IsLoadingWithPreloader()) {
        ShowErrorWhileLoading(errorType, message, wasLocked);
        return;
    }
    OpenErrorWindow(errorType, wasLocked);
}

// HandleAnswer asks this as well, so the same condition decides whether an unreadable answer is
// withheld and which screen shows the error.
bool QueryManager::IsLoadingWithPreloader() const
{
    return !Game::IsLoaded.Value() && ErrorScreens != nullptr && ErrorScreens->HasPreloader();
}

void QueryManager::ShowErrorWhileLoading(QueryErrorType errorType, const std::optional<std::string>& message, bool wasLocked)
{
    if (ShouldTakeFallbackServer()) {
        _wasServerChanged = true;
        Server = std::string(GameConsts::RU_ENTRY_POINT);
        // The reset keeps the head of the queue, and its creator reads Server anew, so Process
        // posts the same request to the new address. The flag set above limits the switch to one
        // time.
        ResetManager();
        Process();
        return;
    }
    ShowPreloaderError(errorType, message, wasLocked);
}

// ErrorScreens must be set; both callers are reached only after IsLoadingWithPreloader has
// confirmed it.
void QueryManager::ShowPreloaderError(QueryErrorType errorType, const std::optional<std::string>& message, bool wasLocked)
{
    std::function<void()> onReload;
    if (IsNetworkKind(errorType)) {
        onReload = WhileAlive([this, wasLocked] {
            RelockRequest(wasLocked);
            Process();
        });
    } else {
        // The failed command has already left the queue: sending again would send
        // nothing, so the button starts the game anew.
        onReload = WhileAlive([this] { ErrorScreens->Reload(false, true); });
    }
    ErrorScreens->ShowPreloaderConnectionError(onReload, errorType, message.value_or(""));
}

bool QueryManager::ShouldTakeFallbackServer() const
{
    if (_wasServerChanged || !GameConsts::HasFallbackServer()) {
        return false;
    }
    std::string language = Utils::To2LetterISOCode(static_cast<int>(engine::DeviceInfo::Language()));
    // Lower case makes "RU" and "ru" match alike. The unsigned parameter is needed because tolower
    // is undefined for negative char values.
    std::transform(language.begin(), language.end(), language.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return language == "ru";
}

void QueryManager::OpenErrorWindow(QueryErrorType errorType, bool wasLocked)
{
    if (!IsNetworkKind(errorType)) {
        // Process starts nothing more until IsValid is set again, as ResetManager does. This holds
        // even when there is no screen to show the error.
        IsValid = false;
    }
    if (ErrorScreens == nullptr) {
        return;
    }
    ErrorScreens->MoveWindowsHolderToTop();
    if (IsNetworkKind(errorType)) {
        ErrorScreens->OpenConnectionErrorWindow(std::nullopt, WhileAlive([this, wasLocked] {
            ErrorScreens->MoveWindowsHolderBack();
            // The lock comes back before the queue resumes, so the repeated request runs under it
            // as the first one did.
            RelockRequest(wasLocked);
            Process();
            ErrorScreens->AllowNewWindows();
        }));
        return;
    }
    std::string key(errorType == QueryErrorType::SecondCopy ? SECOND_COPY_KEY : GAME_LOGIC_KEY);
    ErrorScreens->OpenConnectionErrorWindow(key, WhileAlive([this] {
        ErrorScreens->AllowNewWindows();
        ErrorScreens->MoveWindowsHolderBack();
        ErrorScreens->Reload(false, true);
    }));
}

// --- Log uploads

void QueryManager::SendLog(const std::string& logText, const std::optional<std::string>& name)
{
    Upload("gamelog.php", logText, name);
}

void QueryManager::SendCrashLog(const std::string& logText, const std::optional<std::string>& name)
{
    Upload("crash_log.php", logText, name);
}

std::string QueryManager::Zip(std::string_view text) { return engine::GzipCompress(text); }

// Goes straight to the transport: an upload has no sequence number, retry or error window, and
// does not wait for queued commands. Empty text sends nothing.
void QueryManager::Upload(std::string_view requestFile, const std::string& logText, const std::optional<std::string>& name)
{
    if (logText.empty()) {
        return;
    }
    const bool named = name && !name->empty();
    QueryParameters parameters{{"uid", CurrentUid()}, {"sn", CurrentNetwork()}, {"ver", Game::AppVersion}};
    if (named) {
        parameters.emplace_back("name", *name);
    }
    engine::HttpRequest request;
    request.Method = engine::HttpMethod::Post;
    request.Url = GetRequest(requestFile, std::move(parameters));
    request.Body = Bytes(Zip(logText));
    request.ContentType = "application/octet-stream";
    request.TimeoutSeconds = DefaultRequestTimeout;
    request.MaxBodyBytes = NetworkSettings::MaxAnswerBytes();
    Write(engine::LogLevel::Debug, "Send Log" + (named ? " " + *name + " " : std::string(" ")) + "-> " + request.Url);
    _transport(std::move(request))
        .Then([](const engine::HttpResponse& response) {
            Write(engine::LogLevel::Debug,
                "SendLog Completed with: " + (response.IsOk() ? std::string("OK") : "Error " + ErrorText(response)));
        })
        .Done();
}

// Wraps an action so that it does nothing once the destructor has dropped the token. The check is
// made once, before the action, so an action that may destroy the manager must not touch it
// afterwards.
std::function<void()> QueryManager::WhileAlive(std::function<void()> action)
{
    std::weak_ptr<bool> alive = _alive;
    return [alive, action = std::move(action)] {
        if (alive.lock()) {
            action();
        }
    };
}

// Compiles both templates here for the common answer class, so other sources can link to these
// copies.
template engine::Promise<std::shared_ptr<BaseApiResponse>> QueryManager::RequestFirstAnswer<BaseApiResponse>(
    std::shared_ptr<OperationAnswers<BaseApiResponse>>, bool);
template engine::Promise<std::vector<std::shared_ptr<BaseApiResponse>>>
QueryManager::RequestAllAnswers<BaseApiResponse>(std::shared_ptr<OperationAnswers<BaseApiResponse>>, bool);
