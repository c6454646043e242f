#pragma once
// Test helper: the window controller over a HUD, a catalogue of buff items,
// buff places from the settings (5 in the store, 1 running), a settable
// server clock, the player's buffs and the commands they queue, and texts
// for the titles that carry a value.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/RewardWindowFixture.h"

#include "Static/Items/ItemBuff.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

class BuffsWindowFixture : public RewardWindowFixture {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int FIELD_BUFF = 100;
    static constexpr int MILL_BUFF = 101;
    static constexpr int MONEY_BUFF = 102;
    static constexpr int MONEY_BUFF_2 = 103;
    static constexpr int FREE_CAR_BUFF = 104;
    static constexpr int EXP_BUFF = 105;

    BuffsWindowFixture();
    ~BuffsWindowFixture() override;

    static std::shared_ptr<ItemBuff> Buff(int id);
    // The stored buffs, in place order.
    static void Store(const std::vector<int>& ids);
    // A running buff with that many seconds left.
    void Run(int id, std::int64_t secondsLeft);
    // The actions of the queued commands, in order.
    std::vector<std::string> QueuedActions() const;
    // Seconds of game time pass, frame by frame.
    void Pass(float seconds);

    std::int64_t Now = 1'700'000'000;
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
    FakeLocalizationServices _texts;
};

} // namespace test
