#pragma once
// The gifts the server keeps for the current player, by type, and the run of
// community gifts: each opens its own window, one after another, and is taken
// from the server as its window closes. The server's window queue waits on the
// run through CheckCommunityGifts.

#include "User/Gifts/UserGift.h"

#include "Events/UserEvents.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class UserGifts : public std::enable_shared_from_this<UserGifts> {
public:
    static constexpr int COMMUNITY_GIFT_TYPE = 1;

    UserGifts();
    virtual ~UserGifts();

    // In the order of the section's types and, within a type, of its list.
    std::vector<std::shared_ptr<UserGift>> All;
    // Resolved when no community gift is left to show.
    engine::Promise<void> AllCommunityGiftsPromise = engine::Promise<void>::Resolved();

    // The player record's "gifts": an absent or empty object changes nothing.
    void Update(const engine::json::Value* gifts);
    // Listens to gift updates on the event bus, once.
    virtual void AddListener();
    // Shows the next community gift, or ends the run.
    void OnGiftsUpdated(const UserEvents::UserGiftsUpdated& event);
    std::shared_ptr<UserGift> GetCommunityGift() const;
    engine::Promise<void> CheckCommunityGifts();
    // Takes the gift ("gift" with its type); resolved with its drop. Left
    // pending when the server refuses: the gift stays and the run ends.
    engine::Promise<std::vector<ItemCount>> GetGift(const std::shared_ptr<UserGift>& gift);

protected:
    // Opens the gift's window; false when no window could open.
    virtual bool ShowGiftWindow(std::shared_ptr<UserGift> gift);

private:
    void EndRun();

    std::int32_t _lastGiftsCount = 0;
    std::optional<engine::Promise<void>> _oneGiftPromise;
};
