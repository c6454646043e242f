/*
 * Answers friend requests from scripted static state, either at once or when Answer is called;
 * Reset restores the defaults between uses.
 */
#include "Platform/Adapter/SocialFriendsStandIn.h"

#include <stdexcept>
#include <utility>

engine::Promise<SocialFriendsStandIn::Profiles> SocialFriendsStandIn::GetAppFriends()
{
    ++Requests;
    engine::Promise<Profiles> answer;
    if (HoldAnswer) {
        // There is one slot, so a second held request replaces the first and Answer settles the
        // latest.
        _held = answer;
    } else {
        Settle(answer);
    }
    return answer;
}

bool SocialFriendsStandIn::Answer()
{
    std::optional<engine::Promise<Profiles>> held = std::exchange(_held, std::nullopt);
    if (!held) {
        return false;
    }
    Settle(*held);
    return true;
}

void SocialFriendsStandIn::Settle(engine::Promise<Profiles>& answer)
{
    // Fail and AppFriends are read on settling, so changes made while an answer is held still
    // count.
    if (Fail) {
        answer.Reject(std::make_exception_ptr(std::runtime_error("The network gave no friends")));
    } else {
        answer.Resolve(AppFriends);
    }
}

void SocialFriendsStandIn::Reset()
{
    LoggedInAtStart = true;
    AppFriends.clear();
    Fail = false;
    HoldAnswer = false;
    Requests = 0;
    _held.reset();
}
