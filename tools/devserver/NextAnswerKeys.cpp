/*
 * Holds one set of keys until an answer takes it. Set stores the keys and where they go; ApplyTo
 * and ApplyToAnswerOf each act only on their own kind of set, told apart by whether _action is
 * empty. Non-empty _keys means a set is waiting, so setting an empty object cancels it.
 */
#include "tools/devserver/NextAnswerKeys.h"

namespace devserver {

bool NextAnswerKeys::Set(const Json& request, std::string& error)
{
    const auto keys = request.find("keys");
    const auto inResponse = request.find("in_response");
    const bool flagValid = inResponse == request.end() || inResponse->is_boolean()
        || (inResponse->is_string() && !inResponse->get<std::string>().empty());
    // Comparing the size with the keys expected rejects requests with unknown extra keys. A
    // refused request leaves the waiting set untouched.
    const std::size_t expected = inResponse == request.end() ? 1 : 2;
    if (request.size() != expected || keys == request.end() || !keys->is_object() || !flagValid) {
        error = "next_answer takes {\"keys\": {...}} and an optional \"in_response\": true, false or a command";
        return false;
    }
    _keys = *keys;
    _action = inResponse != request.end() && inResponse->is_string() ? inResponse->get<std::string>() : std::string();
    _inResponse = inResponse != request.end() && (inResponse->is_string() || inResponse->get<bool>());
    return true;
}

void NextAnswerKeys::ApplyTo(Json& answer)
{
    if (_keys.empty() || !_action.empty() || !answer.is_object()) {
        return;
    }
    const auto responses = answer.find("responses");
    // Without a usable first response the keys go on the answer itself instead of waiting.
    const bool intoResponse = _inResponse && responses != answer.end() && responses->is_array()
        && !responses->empty() && responses->front().is_object();
    PutOver(intoResponse ? responses->front() : answer);
}

void NextAnswerKeys::ApplyToAnswerOf(std::string_view action, std::vector<Json>& answers)
{
    if (!_keys.empty() && !_action.empty() && action == _action && !answers.empty() && answers.front().is_object()) {
        PutOver(answers.front());
    }
}

void NextAnswerKeys::PutOver(Json& target)
{
    // Merged, so that a key naming one player's section changes only what it names.
    target.merge_patch(_keys);
    // Clearing the keys is what makes the set go out only once.
    _keys = Json::object();
    _action.clear();
}

} // namespace devserver
