/*
 * Copies an invitation record into the message, at construction and again on each Update, and
 * builds its text, where the community's name stays empty until a search record is attached.
 */
#include "User/Chat/CommunityInvite.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageInviteServer.h"

CommunityInvite::CommunityInvite(const ChatMessageInviteServer& record) : UserCommonMessage(&record) { Update(record); }

void CommunityInvite::Update(const ChatMessageInviteServer& record)
{
    CommunityId = record.CommunityId;
    InviteTTL = record.InviteTTL;
    SetTime(record.Time);
}

std::string CommunityInvite::Text() const
{
    return Game::Localize("community_invite_message", {CommunityBySearch ? CommunityBySearch->Name : std::string()});
}
