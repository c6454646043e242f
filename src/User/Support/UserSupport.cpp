/*
 * Asks the support desk at intervals whether an answer waits and keeps the reply as one flag.
 * Update has to supply the address and the pause before StartSupportAnswerRequest sets the timer
 * and sends the first poll. A reply goes through OnPollDone to ReadAnswer, which sets the flag and
 * raises the event. A failed poll ends in Dispose, so polling then rests until it is started
 * again.
 */
#include "User/Support/UserSupport.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Support/ServerSupport.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/json/Parser.h"

#include <exception>
#include <stdexcept>
#include <vector>
#include <utility>

namespace {

constexpr const char* RESULT_KEY = "result";

bool WasSupportTutor()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->WasSupportTutor();
}

bool ReachedSupportTutorLevel()
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr && Game::User != nullptr && Game::User->Level != nullptr
        && Game::User->Level->Id >= settings->SUPPORT_TUTOR_LEVEL;
}

// A text keeps its letters; a number or flag is read as it is written.
std::string TextOf(const engine::json::Value& value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

engine::json::Value ParseObject(const std::string& text)
{
    engine::json::Problems problems;
    std::optional<engine::json::Value> parsed = engine::json::Parse(text, &problems);
    if (parsed && parsed->is_object()) {
        return *parsed;
    }
    const std::string message = problems.empty() ? "not an object" : problems.front().ToString();
    engine::Log::Write(engine::LogLevel::Error, "[checkAnswers ERROR]: " + message);
    // Unreadable text becomes an empty object, so ReadAnswer finds no result and leaves the flag
    // as it was.
    return engine::json::Value::object();
}

} // namespace

UserSupport::UserSupport(Fetch fetch, Post post) : _fetch(std::move(fetch)), _post(std::move(post)) {}

UserSupport::~UserSupport() { _requestTimer.Dispose(); }

UserSupport::Fetch UserSupport::Over(engine::Http& http)
{
    return [&http](const std::string& url) { return http.Get(url, POLL_TIMEOUT_SECONDS); };
}

UserSupport::Post UserSupport::PostOver(engine::Http& http)
{
    return [&http](const std::string& url, const std::string& formBody) {
        return http.Post(url, std::vector<std::uint8_t>(formBody.begin(), formBody.end()),
            "application/x-www-form-urlencoded");
    };
}

engine::Promise<engine::HttpResponse> UserSupport::PostForm(const std::string& url, const std::string& formBody) const
{
    // Calling an empty std::function would throw; a rejected promise lets the caller handle this
    // like any other failed post.
    if (!_post) {
        return engine::Promise<engine::HttpResponse>::Rejected(
            std::make_exception_ptr(std::runtime_error("no connection for the support form")));
    }
    return _post(url, formBody);
}

void UserSupport::Update(const ServerSupport& support)
{
    SupportUrl = support.Url;
    ProjectId = support.ProjectId;
    SecretKey = support.SecretKey;
    _answerUrl = support.AnswerUrl;
    // A running timer keeps the pause it was created with, so a new one counts from the next
    // StartSupportAnswerRequest. The address is read at each poll and applies from the next one.
    _checkDelay = support.CheckDelay.value_or(0);
}

bool UserSupport::HasSupportResponse() const
{
    if (WasSupportTutor()) {
        return _hasSupportResponse;
    }
    return ReachedSupportTutorLevel() || _hasSupportResponse;
}

void UserSupport::StartSupportAnswerRequest()
{
    if (_answerUrl.empty()) {
        return;
    }
    // The timer comes first, so that a first poll failing at once stops it too.
    if (_checkDelay >= 1) {
        // A repeated start replaces the timer instead of adding a second one. The poll number
        // stays the same, so a reply still on its way is read.
        _requestTimer.Dispose();
        // The timer must not keep the desk alive, so it holds a weak pointer. This needs a desk
        // owned by a shared_ptr; otherwise the pointer is empty, timed polls do nothing and
        // replies are dropped.
        std::weak_ptr<UserSupport> self = weak_from_this();
        _requestTimer = Utils::ForEachTime(static_cast<float>(_checkDelay), [self] {
            if (auto support = self.lock()) {
                support->Poll();
            }
        });
    }
    Poll();
}

void UserSupport::Dispose()
{
    _requestTimer.Dispose();
    // Makes replies to earlier polls stale while the desk lives on: a poll sent at number 0 finds
    // 1 on its return and is ignored.
    ++_pollLife;
}

void UserSupport::Poll()
{
    engine::Log::Write(engine::LogLevel::Info, "SUPPORT: get NAC");
    if (!_fetch) {
        OnPollFailed();
        return;
    }
    std::weak_ptr<UserSupport> self = weak_from_this();
    const std::uint64_t life = _pollLife;
    // Both callbacks go through this check, so a late failure cannot stop a timer that was started
    // after a Dispose.
    auto current = [self, life]() -> std::shared_ptr<UserSupport> {
        auto support = self.lock();
        return support != nullptr && support->_pollLife == life ? support : nullptr;
    };
    _fetch(_answerUrl).Done(
        [current](const engine::HttpResponse& response) {
            if (auto support = current()) {
                support->OnPollDone(response);
            }
        },
        [current](const std::exception_ptr&) {
            if (auto support = current()) {
                support->OnPollFailed();
            }
        });
}

void UserSupport::OnPollDone(const engine::HttpResponse& response)
{
    // A fulfilled promise can still carry a failed request, which is treated like a rejected one.
    if (response.Result != engine::HttpResult::Success) {
        OnPollFailed();
        return;
    }
    const std::string text = response.Text();
    engine::Log::Write(engine::LogLevel::Info, "SUPPORT: data: " + text);
    ReadAnswer(text);
}

void UserSupport::OnPollFailed()
{
    engine::Log::Write(engine::LogLevel::Warning, "onError url = " + _answerUrl);
    Dispose();
}

void UserSupport::ReadAnswer(const std::string& text)
{
    const engine::json::Value answer = ParseObject(text);
    const auto result = answer.find(RESULT_KEY);
    if (result == answer.end()) {
        // A reply without a result neither clears the flag nor raises the event.
        return;
    }
    // Both the text "1" and the number 1 set the flag; any other value clears it, even true, which
    // reads as "true".
    _hasSupportResponse = TextOf(*result) == "1";
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(SupportResponseUpdate{});
    }
}
