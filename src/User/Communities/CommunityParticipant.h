#pragma once
// A member of a community with a role, or a player awaiting confirmation; the
// rights the community window asks of the current player's own participant.

#include "User/Communities/CommunityParticipantRole.h"

#include <memory>
#include <string>

class UserCommunity;
class UserData;

class CommunityParticipant {
public:
    CommunityParticipant(UserCommunity* community, std::shared_ptr<UserData> user, CommunityParticipantRole role);

    // The community that lists the participant; it outlives its participants.
    UserCommunity* Community = nullptr;
    CommunityParticipantRole Role = CommunityParticipantRole::ROLE_NONE;

    // The member's model. The current player's is only looked at, not held:
    // that model holds the community, which would otherwise hold it back.
    std::shared_ptr<UserData> User() const { return _user != nullptr ? _user : _player.lock(); }

    bool CanKick(CommunityParticipantRole checkRole) const;
    bool CanChangeRole(CommunityParticipantRole checkRole) const;
    bool CanPinMessages() const { return Rank() == 1; }
    bool CanAnswerInvites() const { return Rank() >= 1 && Rank() <= 3; }
    bool CanDeleteTask() const { return Rank() >= 1 && Rank() <= 3; }
    bool CanEditCommunity() const { return Rank() == 1 || Rank() == 2; }
    bool IsAwaitConfirm() const { return Role == CommunityParticipantRole::ROLE_NONE; }
    std::string RoleName() const;
    // The player's uid, empty without a player.
    std::string Uid() const;

private:
    int Rank() const { return static_cast<int>(Role); }

    std::shared_ptr<UserData> _user;
    std::weak_ptr<UserData> _player;
};
