#pragma once
// The reward of one decoration on a map: taken from a game time on, a limited
// number of times, with extra items for a watched advert. A claim marks the
// reward until the decoration's next record arrives.

#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdOptions;
struct ServerUserDecorReward;

class UserDecorReward : public std::enable_shared_from_this<UserDecorReward> {
public:
    // Game time (seconds) from which the reward can be taken.
    std::int64_t Time = 0;
    // How many times it can be taken.
    int Max = 0;
    // How many times it has been taken.
    int Count = 0;
    // The last entry is the one given next.
    std::optional<std::vector<ItemCount>> Rewards;
    // Advert point of the advert variant; 0 or less for none.
    int AdvertId = 0;
    std::string TranslKey;
    std::optional<std::vector<std::string>> TranslArgs;
    // Extra items for watching the advert.
    std::optional<std::vector<ItemCount>> AdvertReward;
    // A claim has been sent and the decoration's new record not yet received.
    bool ServerRequestSended = false;

    // Fills the reward from its record; none changes nothing.
    UserDecorReward& Update(const ServerUserDecorReward* decorReward);
    // Takes every member of the other reward but the claim mark, which it
    // clears; none changes nothing.
    void Update(const UserDecorReward* newDecorReward);

    std::optional<ItemCount> GetLastReward() const;
    // Never below 0.
    std::int64_t GetTimeLeft() const;
    // The time is up, some are left and no claim is pending.
    bool CanGetReward() const;
    int GetLeftCount() const { return Max - Count; }
    // Offers the next entry in the items window for the decoration `id` on the
    // map of area `mamId`; taking it queues the claim and adds the items at once.
    // Without a reward entry nothing is offered.
    void GetReward(int id, int mamId);

private:
    // Queues the claim and adds the items, once per record.
    void Take(int id, int mamId, const std::vector<ItemCount>& reward, const AdOptions* adOptions);
};
