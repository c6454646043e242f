/*
 * Shows a request to join under the asking player's name. The name is sought among the community's
 * participants, then in its user data, and last in the base class.
 */
#include "User/Chat/CommunityRequest.h"

#include "Game.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"

CommunityRequest::CommunityRequest(std::string uid, std::int32_t time, const ChatMessageServer* record)
    : UserCommonMessage(record), Uid(std::move(uid))
{
    // Set from the argument, since the record may be null.
    SetTime(time);
}

std::string CommunityRequest::SenderName() const
{
    const auto community = Game::User != nullptr && Game::User->Communities != nullptr
        ? Game::User->Communities->Community()
        : nullptr;
    if (community != nullptr) {
        const auto participant = community->GetParticipantByUid(Uid);
        const auto user = participant != nullptr ? participant->User() : nullptr;
        // A participant without a name does not end the search; the community's user data is tried
        // next.
        if (user != nullptr && !user->Name().empty()) {
            return user->Name();
        }
        if (const auto user = community->GetUserData(Uid)) {
            return user->Name();
        }
    }
    return UserCommonMessage::SenderName();
}

std::string CommunityRequest::Text() const { return Game::Localize("community_request_message", {SenderName()}); }
