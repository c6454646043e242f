/*
 * Decides a member's rights from the number of its role, where a smaller positive number ranks
 * higher.
 */
#include "User/Communities/CommunityParticipant.h"

#include "Game.h"
#include "User/UserData.h"

CommunityParticipant::CommunityParticipant(
    UserCommunity* community, std::shared_ptr<UserData> user, CommunityParticipantRole role)
    : Community(community), Role(role)
{
    if (user != nullptr && user == Game::User) {
        _player = user;
    } else {
        _user = std::move(user);
    }
}

bool CommunityParticipant::CanKick(CommunityParticipantRole checkRole) const
{
    // The target must rank strictly lower: a leader (1) can kick a co-leader (2), but a co-leader
    // can't kick another. ROLE_NONE is 0, so neither can kick it.
    return (Rank() == 1 || Rank() == 2) && Rank() < static_cast<int>(checkRole);
}

bool CommunityParticipant::CanChangeRole(CommunityParticipantRole checkRole) const
{
    // For a co-leader this passes only for elder (3) and pawn (4); a leader has no limit.
    return Rank() == 1 || (Rank() == 2 && static_cast<int>(checkRole) > 2);
}

std::string CommunityParticipant::RoleName() const
{
    return Game::Localize("community_roles_" + std::to_string(Rank()));
}

std::string CommunityParticipant::Uid() const
{
    const auto user = User();
    return user != nullptr ? user->Uid() : std::string();
}
