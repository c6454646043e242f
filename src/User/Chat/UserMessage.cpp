/*
 * Copies a server chat record into the entry, and looks up names from stored uids at call time
 * through the current player's community.
 */
#include "User/Chat/UserMessage.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"

UserMessage::UserMessage(const ChatMessageServer* record)
{
    // Without a record the fields keep their header defaults, empty strings and zeros.
    if (record == nullptr) {
        return;
    }
    _time = record->Time;
    _senderId = record->SenderId;
    text = record->Text;
    type = record->Type;
    uid1 = record->Uid1;
    uid2 = record->Uid2;
    role1 = record->Role1;
    role2 = record->Role2;
}

std::string UserMessage::GetNameByUid(const std::string& uid)
{
    if (uid.empty() || Game::User == nullptr || Game::User->Communities == nullptr) {
        return {};
    }
    const auto community = Game::User->Communities->Community();
    if (community == nullptr) {
        return {};
    }
    // A participant without a model or with an empty name falls through to the community's user
    // data, which can also hold users who are not participants.
    if (const auto participant = community->GetParticipantByUid(uid)) {
        const auto user = participant->User();
        if (user != nullptr && !user->Name().empty()) {
            return user->Name();
        }
    }
    const auto user = community->GetUserData(uid);
    return user != nullptr ? user->Name() : std::string();
}
