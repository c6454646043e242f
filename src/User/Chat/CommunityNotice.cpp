/*
 * Builds a notice from its server record, filling in the community and the user only when the
 * record carries them. Text puts the name from SenderName into the phrase chosen by the notice
 * type.
 */
#include "User/Chat/CommunityNotice.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

CommunityNotice::CommunityNotice(const ChatMessageNoticeServer& record)
    : UserCommonMessage(&record), Type(static_cast<ChatNoticeType>(record.Type))
{
    if (record.cmmnt.is_object()) {
        Community = ::CommunityBySearch::FromJson(record.cmmnt);
    }
    if (record.User && Game::AllUsers != nullptr) {
        User = Game::AllUsers->CreateUser(&*record.User, false);
    }
}

std::string CommunityNotice::SenderName() const { return User != nullptr ? User->Name() : SenderId(); }

std::string CommunityNotice::Text() const
{
    switch (Type) {
    case ChatNoticeType::Exclude:
        return Game::Localize("chat_notifi_desc_excluded", {SenderName()});
    case ChatNoticeType::Deny:
        return Game::Localize("chat_notifi_desc_denied", {SenderName()});
    case ChatNoticeType::Invite:
        return Game::Localize("chat_notifi_desc_invited", {SenderName()});
    }
    // The constructor casts the server's number as it comes, so a type outside the enum ends here
    // and shows the message's own text.
    return text;
}
