/*
 * Hands out prepared replies in the order they were pushed and records each request it is given. A
 * single mutex guards replies, default and requests, so threads can share the object.
 */
#include "game/Network/Queries/HttpScript.h"

namespace test {

void HttpScript::Push(HttpReply reply)
{
    std::lock_guard lock(_scriptMutex);
    _script.push_back(std::move(reply));
}

void HttpScript::SetDefault(HttpReply reply)
{
    std::lock_guard lock(_scriptMutex);
    _default = std::move(reply);
}

std::vector<ReceivedHttpRequest> HttpScript::Requests() const
{
    std::lock_guard lock(_scriptMutex);
    return _requests;
}

std::size_t HttpScript::Count() const
{
    std::lock_guard lock(_scriptMutex);
    return _requests.size();
}

HttpReply HttpScript::NextReply(ReceivedHttpRequest request)
{
    std::lock_guard lock(_scriptMutex);
    _requests.push_back(std::move(request));
    if (_script.empty()) {
        // Copied, not moved, so the default can serve again.
        return _default;
    }
    HttpReply reply = std::move(_script.front());
    _script.pop_front();
    return reply;
}

} // namespace test
