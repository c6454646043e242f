#pragma once
// The party's pass: a ladder of rows opened by pass stars, each with a free
// reward and a premium one that counts only once the premium pass is bought;
// beyond the last row an idol keeps paying, one waiting reward at a time.

#include "User/Offers/Party/RewardItem.h"

#include "engine/core/Reactive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct BattlePassData;
struct BattlePassIdol;
struct BattlePassReward;
struct ItemCount;
class UserStoryOfferParty;

class BattlePass {
public:
    using Rows = std::vector<std::shared_ptr<RewardItem>>;

    explicit BattlePass(const UserStoryOfferParty* party = nullptr) : Party(party) {}

    // The owner outlives its pass.
    const UserStoryOfferParty* Party = nullptr;
    engine::ReactiveProperty<std::int32_t> Stars{0};
    std::shared_ptr<BattlePassIdol> Idol;
    Rows Rewards;
    // Same length and order as Rewards.
    Rows PremRewards;

    // "stars" rebuilds the rows; without it the rows held are updated.
    void Update(const BattlePassData* data);
    void AddProgress(std::int32_t value) { Stars.SetValue(Stars.Value() + value); }
    bool HasReward() const { return HasRewardCount() > 0; }
    int HasRewardCount() const { return static_cast<int>(GetUntakenRewards().size()); }
    // The last row's stars; 0 before any row.
    std::int32_t GetPassCap() const;
    bool IsFullProgress() const { return Stars.Value() >= GetPassCap(); }
    // The next row's stars above the count; past the last row, the idol's next step.
    std::int32_t NextStarCount(std::int32_t currentCount) const;
    // Open, untaken free rows in order, then premium ones while the premium pass is bought.
    Rows GetUntakenRewards() const;

    // An index beyond the rows is ignored.
    void TakeBattlePassReward(int index);
    void TakeBattlePassPremiumReward(int index);
    // Every open row at once, its items summed per item into stuckedItems; false when none is open.
    bool TakeAllRewards(std::vector<ItemCount>& stuckedItems);
    void TakeIdolReward();

private:
    void TakeRow(const Rows& rows, int index, bool premium);
    bool IsPremiumBuyed() const;
};
