/*
 * Builds a small buffs world in the game's global state for one test and takes it down again
 * afterwards. The clock reads Now, so moving Now moves game time, and SetDirty follows such a move
 * before the next frame runs. Store and Run write straight into the player's lists, while
 * operations added to the query manager reach Queued through a subscription made at the end of the
 * constructor.
 */
#include "game/UI/Screens/Buffs/BuffsWindowFixture.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

#include <map>

namespace test {

BuffsWindowFixture::BuffsWindowFixture()
{
    // The closure reads Now through this, so the clock must not be asked once the fixture is
    // destroyed.
    GameTime::SetDeviceClock([this] { return Now; });
    GameTime::SetDirty();
    Load({{"items.json", R"({"items": {
            "0": {"id": 0, "#id": "Null"},
            "1": {"id": 1, "#id": "Money1"},
            "2": {"id": 2, "#id": "Money2"},
            "3": {"id": 3, "#id": "Exp"},
            "10": {"id": 10, "#id": "Wheat"}}, "buffs": {
            "100": {"id": 100, "#id": "buff_field", "type": "buffs", "buff_type": "bufffield", "tm": 3600, "val": 50, "item": [10]},
            "101": {"id": 101, "#id": "buff_mill", "type": "buffs", "buff_type": "buffproduction", "tm": 600, "val": 20, "entities": [40, 12]},
            "102": {"id": 102, "#id": "buff_money", "type": "buffs", "buff_type": "carordermoney1", "tm": 600, "val": 10, "rarity": 2},
            "103": {"id": 103, "#id": "buff_money2", "type": "buffs", "buff_type": "carordermoney1", "tm": 1200, "val": 25},
            "104": {"id": 104, "#id": "buff_car", "type": "buffs", "buff_type": "searchcarfree", "tm": 900, "rarity": 9},
            "105": {"id": 105, "#id": "buff_exp", "type": "buffs", "buff_type": "carorderexp", "tm": 600, "val": 40}}})"},
        {"levels.json", R"({"1": {"id": 1, "exp": 100}, "2": {"id": 2, "exp": 200}})"}});
    Settings settings;
    settings.BUFF_STORE_SLOTS = 5;
    settings.BUFF_ACTIVE_SLOTS = 1;
    settings.BUFF_STORE_PRICES = std::map<int, int>{{1, 10}, {2, 20}};
    // Prices are keyed by place number: with the single active place in use, the next is number 2
    // and costs 15.
    settings.BUFF_ACTIVE_PRICES = std::map<int, int>{{1, 5}, {2, 15}};
    Game::Static->Settings = std::make_shared<Settings>(settings);
    Game::User->Level = Game::Static->GameLevels->Get(1);
    Game::User->Buffs = std::make_shared<UserBuffs>();
    Game::Checks = std::make_shared<GameChecks>(std::make_shared<GameChecksWindows>());
    Game::Localization = std::make_shared<GameLocalization>(_texts);
    const GameLocalization::Texts texts{{"storage_count", "Places @1"}};
    Game::Localization->Load(&texts);
    // A request is written out when its operation is added, so Queued keeps the order of adding.
    _queued = Game::Network->QueryManager->OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
        Queued.push_back(operation->RequestObject()->Write());
    });
}

BuffsWindowFixture::~BuffsWindowFixture()
{
    // Goes before the teardown below, since the callback writes into Queued, a member of this
    // object.
    _queued.Dispose();
    if (Game::User != nullptr && Game::User->Buffs != nullptr) {
        Game::User->Buffs->Dispose();
    }
    Game::Checks.reset();
    Game::Localization.reset();
    // Locale is static and a test may have left it at zh, so it is put back for the next one.
    GameLocalization::Locale = "en";
    GameTime::Reset();
}

std::shared_ptr<ItemBuff> BuffsWindowFixture::Buff(int id)
{
    return std::dynamic_pointer_cast<ItemBuff>(Game::Static->Items->Get(id));
}

void BuffsWindowFixture::Store(const std::vector<int>& ids)
{
    Game::User->Buffs->Store.clear();
    for (int id : ids) {
        Game::User->Buffs->Store.push_back(Buff(id));
    }
}

void BuffsWindowFixture::Run(int id, std::int64_t secondsLeft)
{
    Game::User->Buffs->Active.push_back(UserBuff::Of(Buff(id), Now + secondsLeft));
}

std::vector<std::string> BuffsWindowFixture::QueuedActions() const
{
    std::vector<std::string> actions;
    for (const auto& request : Queued) {
        actions.push_back(request.value("action", ""));
    }
    return actions;
}

void BuffsWindowFixture::Pass(float seconds)
{
    // The division i / 10 is an integer one, so the clock gains a second on every tenth frame. A
    // leftover below a tenth is cut: Pass(1.05f) runs 10 frames and adds 1 second.
    const std::int64_t start = Now;
    const int frames = static_cast<int>(seconds * 10);
    for (int i = 1; i <= frames; ++i) {
        Now = start + i / 10;
        GameTime::SetDirty();
        Frame(0.1f);
    }
}

} // namespace test
