#pragma once
// The treasury pass of the second estate: thresholds of the estate cup's count,
// each with a reward, the count at the treasury window's last view, and the
// pointers that lead the player to the treasury and the puzzle book once.

#include "User/Estate2/EstateBattlePassThreshold.h"

#include "engine/core/Event.h"

#include <memory>
#include <vector>

class Item;
struct ServerEstate2Battlepass;

class UserEstate2Battlepass {
public:
    static constexpr const char* BOOK_TUTOR = "es2_bk_tt";
    static constexpr const char* TREASURE_TUTOR = "es2_trsr_tt";

    UserEstate2Battlepass();
    UserEstate2Battlepass(const UserEstate2Battlepass&) = delete;
    UserEstate2Battlepass& operator=(const UserEstate2Battlepass&) = delete;

    engine::Event<EstateBattlePassThreshold&> OnRewardTake;
    // By id; entries are added, never removed.
    std::vector<std::unique_ptr<EstateBattlePassThreshold>> Thresholds;
    // The item whose count drives the pass.
    std::shared_ptr<Item> ThresholdItem;
    // Set by other parts, consumed by the checks below.
    bool NeedShowTreasury = false;
    bool NeedShowBook = false;

    // None changes nothing.
    void Update(const ServerEstate2Battlepass* record);
    // Creates the missing thresholds up to that id first.
    EstateBattlePassThreshold& GetOrAdd(int id);
    EstateBattlePassThreshold* Threshold(int id) const;

    // The player's count of the threshold item on the farm; 0 without the item.
    int CommonCount() const;
    // The first threshold above the cup count; none once all are reached.
    EstateBattlePassThreshold* CurrentThreshold() const;
    EstateBattlePassThreshold* NextThreshold() const;
    // As CurrentThreshold, by the viewed count.
    EstateBattlePassThreshold* WasCurrentThreshold() const;
    EstateBattlePassThreshold* LastRewardThreshold() const;
    EstateBattlePassThreshold* RewardThreshold() const;
    EstateBattlePassThreshold* LastThreshold() const;
    EstateBattlePassThreshold* MaxThreshold() const { return LastThreshold(); }
    // The cup count has reached the last threshold.
    bool IsBattlePassOver() const;
    // The current player's pass is over; false for a player without second-estate data.
    static bool IsCurrentPassOver();
    bool HasAnyRewardedThreshold() const;

    // The viewed count; the first read takes the cup count.
    int LastViewedCount() const;
    void InitLastViewedCount();
    void SetViewed();

    bool WasBookTutor() const;
    bool WasTreasureTutor() const;
    void SaveBookTutor();
    void SaveTreasureTutor();
    // Shows the treasury window, or the first time points at its HUD button.
    void CheckTreasury();
    // Shows the puzzle book once its pointer has been tapped, else points at its HUD button.
    void CheckBook();
    void InvokeOnRewardTake(EstateBattlePassThreshold& threshold) { OnRewardTake.Invoke(threshold); }

private:
    EstateBattlePassThreshold* FirstAbove(int count) const;

    // -1 until first read or set.
    mutable int _lastViewedCount = -1;
};
