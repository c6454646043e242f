/*
 * Resolves a player message's sender through the current user's community each time it is asked,
 * so nothing about the member is cached.
 */
#include "User/Chat/UserCommonMessage.h"

#include "Game.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"

bool UserCommonMessage::IsCurrent() const { return Game::User != nullptr && SenderId() == Game::User->Uid(); }

std::shared_ptr<CommunityParticipant> UserCommonMessage::Sender() const
{
    if (Game::User == nullptr || Game::User->Communities == nullptr) {
        return nullptr;
    }
    const auto community = Game::User->Communities->Community();
    return community != nullptr ? community->GetParticipantByUid(SenderId()) : nullptr;
}

std::string UserCommonMessage::SenderName() const
{
    const auto sender = Sender();
    const auto user = sender != nullptr ? sender->User() : nullptr;
    // A sender who is no longer a participant, or has no name, is shown by uid, so the result is
    // empty only when the uid is.
    if (user != nullptr && !user->Name().empty()) {
        return user->Name();
    }
    return SenderId();
}
