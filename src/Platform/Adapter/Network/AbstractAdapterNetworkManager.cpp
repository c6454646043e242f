#include "Platform/Adapter/Network/AbstractAdapterNetworkManager.h"

#include "GameLogger.h"
#include "Platform/Adapter/PageValue.h"
#include "Utils/Utils.h"

#include "engine/json/Parser.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Value = engine::json::Value;
using TextMap = AbstractAdapterNetworkManager::TextMap;

std::string JoinedQuery(const TextMap& params)
{
    std::string joined;
    for (const auto& [key, value] : params) {
        joined += (joined.empty() ? "" : "&") + key + "=" + value;
    }
    return joined;
}

std::string FormBody(const TextMap& form)
{
    std::string body;
    for (const auto& [key, value] : form) {
        body += (body.empty() ? "" : "&") + Utils::Escape(key) + "=" + Utils::Escape(value);
    }
    return body;
}

// The address as logged: the player's session key on the network stays out of the logs.
std::string LoggedAddress(std::string url)
{
    static constexpr std::string_view Key = "session_key=";
    for (std::size_t at = url.find(Key); at != std::string::npos; at = url.find(Key, at + 1)) {
        if (at == 0 || (url[at - 1] != '?' && url[at - 1] != '&')) {
            continue;
        }
        const std::size_t from = at + Key.size();
        const std::size_t to = std::min(url.find('&', from), url.size());
        url.replace(from, to - from, "***");
    }
    return url;
}

// One query on its way: sent again from the same request until the resends are spent.
struct RestAttempt : std::enable_shared_from_this<RestAttempt> {
    RestAttempt(AdapterNetworkQuery query, engine::HttpRequest request,
        AbstractAdapterNetworkManager::Transport transport)
        : Query(std::move(query))
        , Request(std::move(request))
        , Transport(std::move(transport))
        , Logged("Server request: " + LoggedAddress(Request.Url))
    {
    }

    AdapterNetworkQuery Query;
    engine::HttpRequest Request;
    AbstractAdapterNetworkManager::Transport Transport;
    engine::Promise<std::string> Answer;
    std::string Logged;

    void Send()
    {
        GameLogger::info(Logged);
        if (!Transport) {
            Finish(std::string(), "No transport for web requests");
            return;
        }
        std::shared_ptr<RestAttempt> self = shared_from_this();
        Transport(Request).Then(
            [self](const engine::HttpResponse& response) {
                if (response.Result == engine::HttpResult::Success) {
                    self->Finish(response.Text(), std::nullopt);
                } else {
                    self->Finish(std::string(), response.Error.empty()
                            ? "HTTP " + std::to_string(response.StatusCode)
                            : response.Error);
                }
            },
            [self](const std::exception_ptr& error) { self->Finish(std::string(), engine::DescribeException(error)); });
    }

    void Finish(const std::string& text, const std::optional<std::string>& error)
    {
        if (error && Query.Iteration < AbstractAdapterNetworkManager::MAX_RESENDS) {
            GameLogger::warning(
                "Server does not respond : iteration=" + std::to_string(Query.Iteration) + " error=" + *error);
            Query.OnErrorIteration();
            Send();
            return;
        }
        if (error) {
            GameLogger::info(Logged);
            GameLogger::warning("Server does not respond : " + *error);
            Answer.Reject(std::make_exception_ptr(std::runtime_error(*error)));
            return;
        }
        if (text.empty()) {
            GameLogger::info(Logged);
            GameLogger::warning("Server error : " + text);
            Answer.Reject(std::make_exception_ptr(std::runtime_error("Server error : the answer is empty")));
            return;
        }
        Answer.Resolve(text);
    }
};

std::exception_ptr SnError(const std::string& cause)
{
    try {
        try {
            throw std::runtime_error(cause);
        } catch (...) {
            std::throw_with_nested(std::runtime_error("SN error"));
        }
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

void AbstractAdapterNetworkManager::SetSharedTransport(Transport transport) { _sharedTransport = std::move(transport); }

AbstractAdapterNetworkManager::AbstractAdapterNetworkManager(
    std::string server, std::string entryPoint, std::string secret, Transport transport)
    : _server(std::move(server))
    , _entryPoint(std::move(entryPoint))
    , _secret(std::move(secret))
    , _transport(std::move(transport))
{
}

void AbstractAdapterNetworkManager::SetServer(std::string server, std::string entryPoint)
{
    _server = std::move(server);
    _entryPoint = std::move(entryPoint);
}

engine::Promise<std::string> AbstractAdapterNetworkManager::POSTGET(AdapterNetworkQuery query)
{
    TextMap gets = query.GetParams.value_or(TextMap{});
    AddBaseParams(gets);
    // No caller sends a request without parameters; such a request gets no "?".
    const std::string joined = JoinedQuery(gets);
    engine::HttpRequest request;
    request.Url = _server + query.EntryPoint.value_or(_entryPoint) + (joined.empty() ? "" : "?" + joined);
    if (query.PostParams) {
        TextMap form;
        form["post"] = "1";
        for (const auto& [key, value] : *query.PostParams) {
            form[key] = value;
        }
        GetBasePost(form);
        const std::string body = FormBody(form);
        request.Method = engine::HttpMethod::Post;
        request.Body.assign(body.begin(), body.end());
        request.ContentType = "application/x-www-form-urlencoded";
    }
    auto attempt = std::make_shared<RestAttempt>(
        std::move(query), std::move(request), _transport ? _transport : _sharedTransport);
    attempt->Send();
    return attempt->Answer;
}

engine::Promise<Value> AbstractAdapterNetworkManager::SendToSN(const std::string& method, std::optional<Value> gets)
{
    Value args = gets && gets->is_object() ? std::move(*gets) : Value::object();
    AddSNArguments(args);
    AdapterNetworkQuery query(method, ToTextMap(args), std::nullopt);
    query.SetToSN(true);
    return POSTGET(std::move(query)).Then([](const std::string& text) -> engine::Promise<Value> {
        engine::json::Problems problems;
        std::optional<Value> parsed = engine::json::Parse(text, &problems);
        if (!parsed) {
            return engine::Promise<Value>::Rejected(
                SnError(problems.empty() ? std::string("not JSON") : problems.front().ToString()));
        }
        return engine::Promise<Value>::Resolved(std::move(*parsed));
    });
}

std::string AbstractAdapterNetworkManager::SignQuery(std::string_view query) const
{
    TextMap pairs;
    for (std::string_view piece : Utils::Split(query, '&')) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos) {
            throw std::invalid_argument("A query piece without \"=\": " + std::string(piece));
        }
        const std::string_view rest = piece.substr(equals + 1);
        pairs[std::string(piece.substr(0, equals))] = std::string(rest.substr(0, rest.find('=')));
    }
    return std::string(query) + "&sig=" + Signature(pairs);
}

std::string AbstractAdapterNetworkManager::Signature(const TextMap& params) const
{
    const std::map<std::string, std::string> sorted(params.begin(), params.end());
    std::string text;
    for (const auto& [key, value] : sorted) {
        text += key + "=" + value;
    }
    return Utils::Hash(text + _secret);
}

AbstractAdapterNetworkManager::TextMap AbstractAdapterNetworkManager::ToTextMap(const Value& object)
{
    TextMap texts;
    if (object.is_object()) {
        for (const auto& [key, value] : object.items()) {
            texts[key] = PageValue::ToText(value);
        }
    }
    return texts;
}
