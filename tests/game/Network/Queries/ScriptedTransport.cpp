/*
 * Answers requests without a network: Send() records each request, takes the next scripted reply
 * and queues an answer with the time it falls due, and Poll() later resolves those whose time has
 * come. Nothing is resolved inside Send() itself, so a test has to advance the clock and call
 * Poll() to see even an undelayed reply.
 */
#include "game/Network/Queries/ScriptedTransport.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace test {

QueryManager::Transport ScriptedTransport::Transport()
{
    return [this](engine::HttpRequest request) { return Send(std::move(request)); };
}

void ScriptedTransport::Poll()
{
    const double now = engine::Time::UnscaledNow();
    std::vector<PendingAnswer> due;
    auto ready = [now](const PendingAnswer& answer) { return !answer.Never && engine::Time::Reached(now, answer.Due); };
    std::copy_if(_pending.begin(), _pending.end(), std::back_inserter(due), ready);
    // Due answers leave the queue before any is resolved, because a continuation that sends again
    // appends to _pending and would invalidate a walk over it.
    _pending.erase(std::remove_if(_pending.begin(), _pending.end(), ready), _pending.end());
    // Settled only now, as the real transport does, so that a continuation may send again.
    for (auto& answer : due) {
        answer.Response.Resolve(std::move(answer.Outcome));
    }
}

engine::Promise<engine::HttpResponse> ScriptedTransport::Send(engine::HttpRequest request)
{
    const HttpReply reply = NextReply(Received(request));
    PendingAnswer answer;
    answer.Due = engine::Time::UnscaledNow() + reply.DelayMs / 1000.0;
    if (reply.Hang) {
        // A limit of 0 means no time-out, so such a request stays pending for good. With a limit
        // of 30 the error falls due 30 seconds from now.
        answer.Never = request.TimeoutSeconds == 0;
        answer.Due = engine::Time::UnscaledNow() + request.TimeoutSeconds;
        answer.Outcome.Error = "Operation timed out";
    } else {
        answer.Outcome.StatusCode = reply.Status;
        answer.Outcome.Result = reply.Status >= 400 ? engine::HttpResult::ProtocolError : engine::HttpResult::Success;
        answer.Outcome.Body.assign(reply.Body.begin(), reply.Body.end());
    }
    // The request is moved from here, so its time-out has to be read above.
    _sent.push_back(std::move(request));
    engine::Promise<engine::HttpResponse> response = answer.Response;
    _pending.push_back(std::move(answer));
    return response;
}

ReceivedHttpRequest ScriptedTransport::Received(const engine::HttpRequest& request)
{
    ReceivedHttpRequest received;
    const std::string_view host = BASE_URL.substr(0, BASE_URL.size() - 1);
    received.Target = request.Url.starts_with(host) ? request.Url.substr(host.size()) : request.Url;
    received.ContentType = request.ContentType;
    received.Body.assign(request.Body.begin(), request.Body.end());
    return received;
}

int ScriptedTransport::SentCount(const std::string& action) const
{
    // Matches compact JSON text, without a space after the colon. A batch counts once, however
    // many commands of the action it holds.
    const std::string mark = R"("action":")" + action + R"(")";
    int count = 0;
    for (const auto& request : _sent) {
        const std::string body(request.Body.begin(), request.Body.end());
        count += body.find(mark) != std::string::npos ? 1 : 0;
    }
    return count;
}

} // namespace test
