#pragma once
// One catalogue expansion of the home farm on the player's side: whether the
// player has opened it, and its purchase. A purchase opens the land at once
// and waits for the server's answer; while it waits, no other one starts.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <memory>
#include <utility>
#include <vector>

class Expansion;
struct BaseApiResponse;

class UserMapExpansion {
public:
    // The items the answer dropped, and the ids of the objects it takes off the map.
    using BuyResult = std::pair<std::vector<ItemCount>, std::vector<int>>;

    explicit UserMapExpansion(std::shared_ptr<const ::Expansion> expansion) : Expansion(std::move(expansion)) {}
    UserMapExpansion(const UserMapExpansion&) = delete;
    UserMapExpansion& operator=(const UserMapExpansion&) = delete;
    ~UserMapExpansion();

    static bool IsBlockedByRequest() { return _buying != nullptr; }
    bool CanBuyExpansion(bool forTicket) const;
    // Callers ask CanBuyExpansion first. A failed command gives the price back
    // and closes the expansion again.
    engine::Promise<BuyResult> Buy(bool forTicket);
    void PlayBuySound() const;

    std::shared_ptr<const ::Expansion> Expansion;
    bool IsAvailable = false;
    // Settles when the latest purchase has been applied.
    static engine::Promise<void> BuyExpansionPromise;

private:
    // Takes the rows of removed objects out of the home farm's record in the answer.
    static std::vector<int> TakeRemovedRows(BaseApiResponse& answer);
    static void Apply(const std::vector<ItemCount>& price, BaseApiResponse& answer, engine::Promise<BuyResult> result);
    // Looked up by id: the player's maps may have been rebuilt while the command was away.
    static void RollBack(int expansionId, const std::vector<ItemCount>& price, const std::exception_ptr& error,
        engine::Promise<BuyResult> result);

    // The expansion whose purchase is away; none once it is answered or the
    // expansion itself is gone (a session that ended can answer no more).
    static const UserMapExpansion* _buying;
};
