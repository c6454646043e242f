#include "tools/devserver/NextAnswerKeys.h"

namespace devserver {

bool NextAnswerKeys::Set(const Json& request, std::string& error)
{
    const auto keys = request.find("keys");
    const auto inResponse = request.find("in_response");
    const bool flagValid = inResponse == request.end() || inResponse->is_boolean();
    const std::size_t expected = inResponse == request.end() ? 1 : 2;
    if (request.size() != expected || keys == request.end() || !keys->is_object() || !flagValid) {
        error = "next_answer takes {\"keys\": {...}} and an optional \"in_response\": true or false";
        return false;
    }
    _keys = *keys;
    _inResponse = inResponse != request.end() && inResponse->get<bool>();
    return true;
}

void NextAnswerKeys::ApplyTo(Json& answer)
{
    if (_keys.empty() || !answer.is_object()) {
        return;
    }
    const auto responses = answer.find("responses");
    const bool intoResponse = _inResponse && responses != answer.end() && responses->is_array()
        && !responses->empty() && responses->front().is_object();
    Json& target = intoResponse ? responses->front() : answer;
    for (auto& entry : _keys.items()) {
        target[entry.key()] = std::move(entry.value());
    }
    _keys = Json::object();
}

} // namespace devserver
