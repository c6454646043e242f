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
#include <string>
#include <vector>

namespace test {

class RecordingBuffsWindows : public BuffsWindows {
public:
    void OpenNotAvailable(std::string_view textKey) override { Calls.push_back("info " + std::string(textKey)); }
    engine::Promise<void> OpenStoreFull(const std::shared_ptr<ItemBuff>& buff) override
    {
        Calls.push_back("store full " + std::to_string(buff->Id));
        return engine::Promise<void>::Resolved();
    }

    std::vector<std::string> Calls;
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

    BuffsFixture()
    {
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::SetDirty();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
                "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"},
                "10": {"id": 10, "#id": "Wheat"}}, "buffs": {
                "100": {"id": 100, "#id": "buff_field", "type": "buffs", "buff_type": "bufffield", "tm": 3600, "val": 50, "item": [10]},
                "101": {"id": 101, "#id": "buff_mill", "type": "buffs", "buff_type": "buffproduction", "tm": 600, "val": 20, "entities": [300]},
                "102": {"id": 102, "#id": "buff_money", "type": "buffs", "buff_type": "carordermoney1", "tm": 600, "val": 10},
                "103": {"id": 103, "#id": "buff_money2", "type": "buffs", "buff_type": "carordermoney1", "tm": 1200, "val": 25},
                "104": {"id": 104, "#id": "buff_mine", "type": "buffs", "buff_type": "buffmine", "tm": 600, "val": 15},
                "105": {"id": 105, "#id": "buff_pause", "type": "buffs", "buff_type": "buffsearchcarpause", "tm": 600, "val": 30},
                "106": {"id": 106, "#id": "buff_exp", "type": "buffs", "buff_type": "carorderexp", "tm": 600, "val": 40}}})"}}));
        Settings settings;
        settings.BUFF_STORE_SLOTS = 2;
        settings.BUFF_ACTIVE_SLOTS = 1;
        settings.BUFF_STORE_PRICES = std::map<int, int>{{1, 10}, {2, 20}, {3, 30}};
        settings.BUFF_ACTIVE_PRICES = std::map<int, int>{{1, 5}, {2, 15}};
        Game::Static->Settings = std::make_shared<Settings>(settings);
        Game::User->Init();
        Buffs().Windows = Windows;
        _queued = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            Queued.push_back(operation->RequestObject()->Write());
        });
    }

    ~BuffsFixture() override
    {
        _queued.Dispose();
        Game::Static.reset();
    }

    static UserBuffs& Buffs() { return *Game::User->Buffs; }
    static UserItems& Items() { return *Game::User->Items; }
    static std::shared_ptr<ItemBuff> Buff(int id)
    {
        return std::dynamic_pointer_cast<ItemBuff>(Game::Static->Items->Get(id));
    }
    static void Hold(int itemId, int count) { Items().Set(*Game::Static->Items->Get(itemId), 1, count); }
    static int Held(int itemId) { return Items().Get(itemId, 1); }

    // The actions of the queued commands, in order.
    std::vector<std::string> QueuedActions() const
    {
        std::vector<std::string> actions;
        for (const auto& request : Queued) {
            actions.push_back(request.value("action", ""));
        }
        return actions;
    }

    std::int64_t Now = 1'700'000'000;
    std::shared_ptr<RecordingBuffsWindows> Windows = std::make_shared<RecordingBuffsWindows>();
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

} // namespace test
