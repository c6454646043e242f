/*
 * Keeps answers in a queue per player and finds a resend by comparing the whole stored request,
 * not the number alone; callers look here before running a request and keep its answer afterwards.
 */
#include "tools/devserver/AnsweredRequests.h"

#include <algorithm>

namespace devserver {

std::optional<std::vector<Json>> AnsweredRequests::Find(const Json& request) const
{
    if (!IsNumbered(request)) {
        return std::nullopt;
    }
    const auto player = _byPlayer.find(TextField(request, "uid"));
    if (player == _byPlayer.end()) {
        return std::nullopt;
    }
    const auto found = std::find_if(player->second.begin(), player->second.end(),
        [&request](const Answered& answered) { return answered.Request == request; });
    if (found == player->second.end()) {
        return std::nullopt;
    }
    return found->Answer;
}

void AnsweredRequests::Keep(const Json& request, const std::vector<Json>& answer)
{
    if (!IsNumbered(request)) {
        return;
    }
    auto& answered = _byPlayer[TextField(request, "uid")];
    answered.push_back({request, answer});
    // Keeping a 17th answer drops the oldest, which then can no longer be resent.
    if (answered.size() > KeptPerPlayer) {
        answered.pop_front();
    }
}

bool AnsweredRequests::IsNumbered(const Json& request)
{
    // A "seq" of 0 counts as none.
    return IntegerField(request, "seq").value_or(0) != 0 && !TextField(request, "uid").empty();
}

} // namespace devserver
