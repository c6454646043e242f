#pragma once
// The current player's reward track in a mini-game room, ordered by id, and
// the premium pass: the bank position that sells it and whether it is bought.

#include <memory>
#include <vector>

class CurrentMiniGame;
class MiniGameThreshold;
class UserBankItem;
struct ServerMiniGamePlayer;

class MiniGameThresholds {
public:
    using ThresholdPtr = std::shared_ptr<MiniGameThreshold>;

    explicit MiniGameThresholds(::CurrentMiniGame* currentMiniGame) : CurrentMiniGame(currentMiniGame) {}

    ::CurrentMiniGame* const CurrentMiniGame;
    std::vector<ThresholdPtr> All;
    std::shared_ptr<UserBankItem> PremiumPos;
    bool IsPremiumBought = false;

    // The current player's record; absent keys keep their values.
    void Update(const ServerMiniGamePlayer* player);

    ThresholdPtr GetById(int id) const;
    std::vector<ThresholdPtr> AllFree() const;
    std::vector<ThresholdPtr> GetNeedOpenThresholds(bool checkPremiumBought) const;
    // Whether GetNeedOpenThresholds would give any, without building the list.
    bool AnyNeedOpen(bool checkPremiumBought) const;
    // No free reward is left untaken (true for an empty track).
    bool IsNoFreeThresholdsGet() const;
    // Some reached step holds a premium reward the pass would give.
    bool HaveScoreToOpenPremiumReward() const;
    // {last step below the count, first step at or above it}; either may be none.
    std::vector<ThresholdPtr> GetThresholdsNear(int tokensCount) const;
    // Steps with from < NeedScore <= to, in track order.
    std::vector<ThresholdPtr> GetThresholdsFromCountToCount(int from, int to) const;
    ThresholdPtr GetFirstShowedThreshold() const;

private:
    ThresholdPtr GetOrAdd(int id);
};
