#include "tools/devserver/NextAnswerKeys.h"

namespace devserver {

bool NextAnswerKeys::Set(const Json& request, std::string& error)
{
    const auto keys = request.find("keys");
    if (request.size() != 1 || keys == request.end() || !keys->is_object()) {
        error = "next_answer takes {\"keys\": {...}}";
        return false;
    }
    _keys = *keys;
    return true;
}

void NextAnswerKeys::ApplyTo(Json& answer)
{
    if (_keys.empty() || !answer.is_object()) {
        return;
    }
    for (auto& entry : _keys.items()) {
        answer[entry.key()] = std::move(entry.value());
    }
    _keys = Json::object();
}

} // namespace devserver
