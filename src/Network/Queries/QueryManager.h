#pragma once
// All traffic with the game server: turns operations into signed POSTs, sends
// them strictly one at a time in arrival order, batches the commands handed over
// during a frame into one "requests" call, numbers the requests, retries failed
// attempts, reports a slow connection, opens the window that fits each failure,
// holds the input lock while a caller waits for its answer, and uploads log texts.
// Main thread only.

#include "Network/Queries/ILogUploader.h"
#include "Network/Queries/IQueryErrorScreens.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/Operations/OperationAnswers.h"
#include "Network/Queries/Operations/QueryErrorType.h"

#include "Utils/Utils.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/io/Http.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QueryManager : public ILogUploader {
public:
    // One POST waiting in the HTTP queue.
    struct RequestBundle {
        // Builds a fresh HTTP request for one attempt (a new "rnd" each time).
        std::function<engine::HttpRequest()> RequestCreator;
        // Attempts made so far.
        std::int32_t Attemp = 0;
        // Receives the finished HTTP request; rejected when the bundle is dropped.
        engine::Promise<engine::HttpResponse> Callback;
    };

    using QueryParameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view TAG = "[QueryManager] ";
    static constexpr std::string_view REQUEST_LOCK_KEY = "REQUEST_LOCK_KEY";
    static constexpr std::string_view GAME_LOGIC_KEY = "gameLogicError";
    static constexpr std::string_view SECOND_COPY_KEY = "second_game_copy";
    static constexpr std::string_view ERROR_SEQUENCE = "Err seq";
    // Answer lines longer than this are not copied into the log.
    static constexpr std::size_t MAX_LOGGED_RESPONSE = 8095;
    static constexpr std::string_view TOO_LONG_RESPONSE = "[Too Long Response String]";

    // Starts one HTTP transfer; its promise settles with the outcome.
    using Transport = std::function<engine::Promise<engine::HttpResponse>(engine::HttpRequest)>;

    // Transfers go through `http`, which must outlive the manager.
    explicit QueryManager(engine::Http& http);
    // Transfers go through `transport`, so that tests can script the answers.
    explicit QueryManager(Transport transport);
    ~QueryManager() override;
    QueryManager(const QueryManager&) = delete;
    QueryManager& operator=(const QueryManager&) = delete;

    // The server base URL, ending in "/".
    std::string Server;
    // Seconds before a retry.
    float BetweenAttemptsTimeout = 0.5f;
    // HTTP time-out of each attempt, seconds.
    std::int32_t DefaultRequestTimeout = 5;
    // Retries allowed after a failed attempt.
    std::int32_t Attempts = 0;
    // Seconds after which an unfinished attempt marks the connection as bad.
    std::int32_t BadInternetTimeout = 5;
    // Adds "uid" to every query.
    bool ShowUidInGet = false;
    // False after a game-logic or second-copy error, or after Invalidate: nothing is sent.
    bool IsValid = true;
    // Raised once for every command handed over.
    engine::Event<const std::shared_ptr<IOperation>&> OnAddOperation;
    // False while an attempt runs longer than BadInternetTimeout.
    engine::ReactiveProperty<bool> IsGoodInternet{true};
    // What failures open; without it failures are only logged.
    std::shared_ptr<IQueryErrorScreens> ErrorScreens;

    // --- Commands

    // Rides in the next frame's batch; resolved once the batch's answer has been
    // applied, rejected when the batch is dropped by ResetManager.
    engine::Promise<void> MultiRequest(std::shared_ptr<IOperation> operation);
    // The same; the farm-editor build queues nothing and resolves at once.
    engine::Promise<void> MultiRequestNotFarmEditor(std::shared_ptr<IOperation> operation);
    // Sent alone after the pending batch; resolved with the first answer record
    // (null when the answer had none). Rejected with "Can't send" while the queue
    // is locked. Throws, before anything is locked or queued, for a call that
    // cannot be sent (no server, no operation, no request record).
    template <class TOperation>
    engine::Promise<std::shared_ptr<typename TOperation::ResponseType>> RequestPromise(
        std::shared_ptr<TOperation> operation, bool needLock)
    {
        return RequestFirstAnswer<typename TOperation::ResponseType>(std::move(operation), needLock);
    }
    // The same, resolved with every answer record.
    template <class TOperation>
    engine::Promise<typename TOperation::ResponseList> RequestWithMultiResponse(
        std::shared_ptr<TOperation> operation, bool needLock)
    {
        return RequestAllAnswers<typename TOperation::ResponseType>(std::move(operation), needLock);
    }
    // The two above by answer class alone, so that the commands sharing one
    // share their compiled code.
    template <class TResponse>
    engine::Promise<std::shared_ptr<TResponse>> RequestFirstAnswer(
        std::shared_ptr<OperationAnswers<TResponse>> operation, bool needLock);
    template <class TResponse>
    engine::Promise<std::vector<std::shared_ptr<TResponse>>> RequestAllAnswers(
        std::shared_ptr<OperationAnswers<TResponse>> operation, bool needLock);
    // Sends the pending batch now, even while another batch is on its way.
    void ForceSendMultiRequest();
    // Sends the pending batch when allowed.
    void CheckMultiQuery();

    // --- Control of the queue (reloads)

    void LockNewRequestsQueue();
    void UnlockNewRequestsQueue();
    // Resolved once every numbered request sent so far has been answered (or dropped).
    engine::Promise<void> WaitForLastAnswers();
    void Invalidate();
    // Keeps only the POST at the head of the queue and rejects the others; valid,
    // open and numbering from 1 again.
    void ResetManager();
    std::uint32_t GetSequence();

    // --- Lower layers

    // Writes, signs and queues one operation; resolved after its answer lines were
    // handled, rejected when the POST is dropped. Throws for a call that cannot be sent.
    engine::Promise<void> Request(std::shared_ptr<IOperation> operation);
    engine::Promise<engine::HttpResponse> SendRequest(std::function<engine::HttpRequest()> requestCreator);
    // Sends the head of the HTTP queue.
    void Process();
    // Server + file + "?" + the pairs, each value escaped.
    std::string GetRequest(std::string_view requestFile, QueryParameters parameters = {}) const;
    // The failure road: logs, then the preloader's error, the fallback server or a window.
    void OnError(QueryErrorType errorType, const std::optional<std::string>& message, bool needLogError);

    // To "gamelog.php", gzip-compressed, unsigned and alone; nothing for an empty text.
    void SendLog(const std::string& logText, const std::optional<std::string>& name) override;
    // To "crash_log.php", the same way.
    void SendCrashLog(const std::string& logText, const std::optional<std::string>& name) override;
    // The gzip stream of the text's bytes.
    static std::string Zip(std::string_view text);

private:
    // An operation on its way: what builds its POST and who waits for its answer lines.
    struct PostedOperation {
        std::shared_ptr<IOperation> Operation;
        std::function<engine::HttpRequest()> Creator;
        // Counted among the unanswered numbered requests.
        bool Numbered = false;
        engine::Promise<void> Handled;
    };

    // Why an answer line could not be read.
    struct Unreadable {
        std::string Error;
        // A cached file the server called current is unusable: the same request
        // would be answered the same way, since it carries the old numbers.
        bool CachedCopy = false;
    };

    struct BatchEntry {
        std::shared_ptr<IOperation> Operation;
        engine::Promise<void> Promise;
    };

    void CheckMultiQuery(bool force);
    void OnBatchAnswered(const std::vector<BatchEntry>& batch, const std::shared_ptr<BaseApiResponse>& answer);
    void OnBatchDropped(const std::vector<BatchEntry>& batch, const std::exception_ptr& error);
    // The three bad calls of Request, thrown in that order.
    void CheckServer() const;
    static void CheckOperation(const IOperation* operation);
    static void CheckRequestObject(const IOperation& operation);
    static std::exception_ptr CantSend();

    template <class TResponse, class TResult, class Deliver>
    engine::Promise<TResult> SendAlone(
        std::shared_ptr<OperationAnswers<TResponse>> operation, bool needLock, Deliver deliver);
    void LockRequest(bool needLock);
    void OnAloneAnswered(bool needLock);
    void OnAloneDropped(bool needLock);
    bool IsLastSequenceGot() const;
    void ResolveWaitForLastAnswer();

    void StartAttempt(RequestBundle& bundle);
    void OnAttemptDone(const engine::HttpResponse& response);
    void RetryLater();
    // Queues the POST at the head without sending it: the next Process sends it.
    engine::Promise<engine::HttpResponse> RequeueRequest(std::function<engine::HttpRequest()> requestCreator);
    // Queues the POST (again: at the head, waiting for a Process) and handles its answer.
    void Queue(PostedOperation posted, bool again);
    // False when the answer was refused and its POST queued again.
    bool HandleAnswer(PostedOperation& posted, const std::string& text);
    // Every non-empty line as a record; the first reading error, if any, in `unreadable`.
    std::vector<std::shared_ptr<BaseResponse>> ReadAnswer(
        const IOperation& operation, const std::string& text, std::optional<Unreadable>& unreadable) const;
    void RefuseUnreadableAnswer(PostedOperation& posted, const std::string& error);
    void ReloadForBadCachedCopy(const std::string& error);
    std::shared_ptr<BaseResponse> ParseLine(
        const IOperation& operation, const std::string& line, std::optional<Unreadable>& unreadable) const;
    void CheckAnswer(const IOperation& operation, const BaseResponse& response);

    bool IsLoadingWithPreloader() const;
    void ShowErrorWhileLoading(QueryErrorType errorType, const std::optional<std::string>& message, bool wasLocked);
    // The preloader's error; its button sends the head again, or for an error
    // that a resend would meet again, starts the load anew.
    void ShowPreloaderError(QueryErrorType errorType, const std::optional<std::string>& message, bool wasLocked);
    void OpenErrorWindow(QueryErrorType errorType, bool wasLocked);
    bool ShouldTakeFallbackServer() const;
    void Upload(std::string_view requestFile, const std::string& logText, const std::optional<std::string>& name);

    // Runs `action` only while this manager exists.
    std::function<void()> WhileAlive(std::function<void()> action);

    Transport _transport;
    std::deque<RequestBundle> _requestsQueue;
    bool _inProcess = false;
    std::uint32_t _sequence = 1;
    // Numbered requests sent and neither answered nor dropped; counting them,
    // rather than comparing sequence numbers, keeps a reset's renumbering from
    // being undone by an answer still under way.
    std::uint32_t _unansweredRequests = 0;
    bool _canAddNewRequestToQueue = true;
    bool _isWaitingForLastAnswer = false;
    std::optional<engine::Promise<void>> _waitForLastAnswerPromise;
    std::vector<BatchEntry> _queueMulti;
    bool _isMultiRequestProcessing = false;
    bool _wasServerChanged = false;
    // The attempt in flight, 0 for none: the bad-connection timer of an earlier
    // attempt changes nothing.
    std::uint64_t _currentAttempt = 0;
    std::uint64_t _attemptCount = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class TResponse>
engine::Promise<std::shared_ptr<TResponse>> QueryManager::RequestFirstAnswer(
    std::shared_ptr<OperationAnswers<TResponse>> operation, bool needLock)
{
    using Record = std::shared_ptr<TResponse>;
    return SendAlone<TResponse, Record>(std::move(operation), needLock,
        [](const std::vector<Record>& records) { return records.empty() ? Record() : records.front(); });
}

template <class TResponse>
engine::Promise<std::vector<std::shared_ptr<TResponse>>> QueryManager::RequestAllAnswers(
    std::shared_ptr<OperationAnswers<TResponse>> operation, bool needLock)
{
    using List = std::vector<std::shared_ptr<TResponse>>;
    return SendAlone<TResponse, List>(std::move(operation), needLock, [](const List& records) { return records; });
}

template <class TResponse, class TResult, class Deliver>
engine::Promise<TResult> QueryManager::SendAlone(
    std::shared_ptr<OperationAnswers<TResponse>> operation, bool needLock, Deliver deliver)
{
    if (!_canAddNewRequestToQueue) {
        return engine::Promise<TResult>::Rejected(CantSend());
    }
    CheckServer();
    CheckOperation(operation.get());
    CheckRequestObject(*operation);
    CheckMultiQuery(true);
    LockRequest(needLock);
    engine::Promise<TResult> result;
    std::weak_ptr<bool> alive = _alive;
    operation->Success.Add([this, alive, result, needLock, deliver](const std::vector<std::shared_ptr<TResponse>>& records) mutable {
        if (alive.lock()) {
            OnAloneAnswered(needLock);
        }
        result.Resolve(deliver(records));
        // After the caller's continuations, so that a reload waiting for the last
        // answers goes on only once they have been applied.
        if (alive.lock()) {
            ResolveWaitForLastAnswer();
        }
    });
    Request(operation).Catch([this, alive, result, needLock](const std::exception_ptr& error) mutable {
        if (alive.lock()) {
            OnAloneDropped(needLock);
        }
        Utils::RejectOnce(result, error);
    });
    return result;
}

extern template engine::Promise<std::shared_ptr<BaseApiResponse>> QueryManager::RequestFirstAnswer<BaseApiResponse>(
    std::shared_ptr<OperationAnswers<BaseApiResponse>>, bool);
extern template engine::Promise<std::vector<std::shared_ptr<BaseApiResponse>>>
QueryManager::RequestAllAnswers<BaseApiResponse>(std::shared_ptr<OperationAnswers<BaseApiResponse>>, bool);
