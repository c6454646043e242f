#pragma once
// The player's community chat. The social subsystem is not built yet, so there
// is no pinned message or item request to forget, and nothing is new in it.

#include "engine/core/Event.h"

#include <cstdint>
#include <memory>

struct ChatMessageInviteServer;

class UserChat {
public:
    virtual ~UserChat() = default;

    // Forgets the pinned message and the item requests on a soft reload.
    virtual void OnSoftGameReload() {}

    // The player belongs to a community.
    virtual bool InCommunity() const { return false; }
    // What is new in the community's chat.
    virtual int GetNewMessagesCount() const { return 0; }
    // Counted for the current player only, or for everybody.
    virtual int GetNewNotificationsCount(bool /*forCurrentPlayer*/) const { return 0; }
    virtual int GetNewItemRequestsCount() const { return 0; }
    virtual int GetNewWishesCount(bool /*activeOnly*/, bool /*playerWishes*/) const { return 0; }
    virtual bool SomeonePutToMyItemRequest() const { return false; }
    virtual bool CanTakeMyRequest() const { return false; }
    // What is new whether or not the player belongs to a community.
    virtual int GetNewInvitesCount() const { return 0; }
    virtual int GetNewRequestsCount() const { return 0; }
    virtual int GetNewNoticesCount() const { return 0; }
    // The invitation into that community this chat holds, or none.
    virtual std::shared_ptr<ChatMessageInviteServer> GetInviteByCommunityId(std::int64_t /*communityId*/) const
    {
        return nullptr;
    }

    engine::Event<> OnNewCommunityRequest;
    engine::Event<> OnNewMessageReceived;
    engine::Event<> OnCommunityItemRequestsUpdated;
    engine::Event<> OnNewCommunityItemRequest;
    engine::Event<> OnNewCommunityInvite;
};
