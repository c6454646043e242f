#pragma once
// Test helper: the signed-in player "u42" with the buff model over a small
// catalogue of buff items, buff places from the settings, a settable server
// clock, and the commands queued for the server recorded as request JSON.

#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

class RecordingBuffsWindows : public BuffsWindows {
public:
    void OpenNotAvailable(std::string_view textKey) override;
    engine::Promise<void> OpenStoreFull(const std::shared_ptr<ItemBuff>& buff) override;

    std::vector<std::string> Calls;
    // What the store-full window answers; resolved at once when unset.
    std::optional<engine::Promise<void>> StoreFullAnswer;
};

class BuffsFixture : public QueryManagerFixture {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int FIELD_BUFF = 100;
    static constexpr int MILL_BUFF = 101;
    static constexpr int MONEY_BUFF = 102;
    static constexpr int MONEY_BUFF_2 = 103;
    static constexpr int MINE_BUFF = 104;
    static constexpr int PAUSE_BUFF = 105;
    static constexpr int WHEAT = 10;
    static constexpr int COINS = 1;
    static constexpr int EXP = 3;
    static constexpr int EXP_BUFF = 106;

    BuffsFixture();
    ~BuffsFixture() override;

    static UserBuffs& Buffs() { return *Game::User->Buffs; }
    static UserItems& Items() { return *Game::User->Items; }
    static std::shared_ptr<ItemBuff> Buff(int id)
    {
        return std::dynamic_pointer_cast<ItemBuff>(Game::Static->Items->Get(id));
    }
    static void Hold(int itemId, int count) { Items().Set(*Game::Static->Items->Get(itemId), 1, count); }
    static int Held(int itemId) { return Items().Get(itemId, 1); }

    // The actions of the queued commands, in order.
    std::vector<std::string> QueuedActions() const;

    std::int64_t Now = 1'700'000'000;
    std::shared_ptr<RecordingBuffsWindows> Windows = std::make_shared<RecordingBuffsWindows>();
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

} // namespace test
