#pragma once
// The player's support desk: the desk's addresses and keys from the server,
// and a poll of the desk that tells whether an answer to the player's request
// waits, so that the HUD and the settings window can mark the support button.
// The secret key goes to the desk only; it is never logged.

#include "Events/Event.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/io/Http.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct ServerSupport;

class UserSupport : public std::enable_shared_from_this<UserSupport> {
public:
    using Fetch = std::function<engine::Promise<engine::HttpResponse>(const std::string& url)>;
    // Posts an URL-encoded form body to the desk.
    using Post = std::function<engine::Promise<engine::HttpResponse>(const std::string& url, const std::string& formBody)>;

    // On the event bus after every poll answer that said whether an answer waits.
    class SupportResponseUpdate : public Event {};

    // Polls go through `fetch` and forms through `post`; without one each fails.
    explicit UserSupport(Fetch fetch = nullptr, Post post = nullptr);
    ~UserSupport();
    UserSupport(const UserSupport&) = delete;
    UserSupport& operator=(const UserSupport&) = delete;

    // A poll fetches one short answer; one that takes longer is dropped and the next poll tries again.
    static constexpr int POLL_TIMEOUT_SECONDS = 10;

    // GET requests on `http`, which must outlive the desk.
    static Fetch Over(engine::Http& http);
    // Form posts on `http`, which must outlive the desk.
    static Post PostOver(engine::Http& http);

    // The desk's answer to a form; rejected without a transport.
    engine::Promise<engine::HttpResponse> PostForm(const std::string& url, const std::string& formBody) const;

    // Every text the section lacks becomes empty, a missing pause 0.
    void Update(const ServerSupport& support);
    bool IsSupportAvailable() const { return !SupportUrl.empty(); }
    // Before the support tutorial was shown, a player from the settings'
    // SUPPORT_TUTOR_LEVEL on sees the mark even without an answer.
    bool HasSupportResponse() const;
    void SetHasSupportResponse(bool value) { _hasSupportResponse = value; }

    // One poll now, then one every pause seconds while the game runs; a pause
    // below 1 polls once. Nothing without an answer address.
    void StartSupportAnswerRequest();
    void StopSupportAnswerRequest() { Dispose(); }
    // Stops the timer; a poll in flight is dropped and its answer not read.
    void Dispose();

    std::string SupportUrl;
    std::string ProjectId;
    std::string SecretKey;

private:
    void Poll();
    void OnPollDone(const engine::HttpResponse& response);
    void OnPollFailed();
    void ReadAnswer(const std::string& text);

    Fetch _fetch;
    Post _post;
    std::string _answerUrl;
    std::int32_t _checkDelay = 0;
    engine::Disposable _requestTimer;
    // Polls started before the last Dispose carry an older number and are ignored.
    std::uint64_t _pollLife = 0;
    bool _hasSupportResponse = false;
};
