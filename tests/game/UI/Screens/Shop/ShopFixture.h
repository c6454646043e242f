/*
 * Puts a shop ready for use into the global Game state before each test and takes it down
 * afterwards. The constructor works in dependency order: static tables first, then the user data
 * looked up in them, then the scripted network, and last the map load that sends requests through
 * it. Tests change one fact through the static helpers, open the window and compare what
 * SentActions or SentBodies return. The helpers write to globals, so tests that loop over cases
 * must put the state back for each case.
 */
#pragma once
// The build shop over the farm scene: a player at level 1 (of three), a shop of
// one entity per entry state in tab 1, two more tabs (the third, also shown
// on the zoo, of two bookmarks that both sell entities), window templates from the data folder,
// and a scripted server whose requests the test reads.

#include "game/Map/MapSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Core/Locker.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Entities/Entities.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/StaticData.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/MapStore/UserMapStore.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test {

class ShopFixture : public MapSceneFixture {
protected:
    // The ids tie the JSON tables together: item 60 names entity 820 as what it builds, and the
    // shop entry that sells an entity has the entity's id plus 100, so SILO_DECOR 825 is sold by
    // entry 925.
    static constexpr int WORKSHOP_ITEM = 60; // builds the academy's workshop
    static constexpr int WORKSHOP = 820;     // an academy building, researched from level 2
    static constexpr int OVEN = 821;         // from level 2, and locked with a cost
    static constexpr int COOP = 822;         // one copy, two from level 2
    static constexpr int BARN = 823;         // one copy at every level
    static constexpr int FLOWERBED = 824;    // free
    static constexpr int SILO_DECOR = 825;   // locked, unlocked for 5 crystals
    static constexpr int STONE = 826;        // locked by an island, no cost
    static constexpr int PATH = 827;         // unlimited, 10 coins
    static constexpr int TREE = 828;         // tab 2
    static constexpr int HEDGE = 829;        // tab 3, first bookmark
    static constexpr int LAMP = 830;         // tab 3, second bookmark
    // PRICE and UNLOCK_PRICE repeat numbers written into the JSON given to Sell below, so both
    // places must change together.
    static constexpr int PRICE = 10;
    static constexpr int UNLOCK_PRICE = 5;

    ShopFixture()
    {
        ShopScreen::ResetRemembered();
        // The ulevel table gives the number of copies allowed from a player level on: the coop's
        // {"1": 1, "2": 2} allows one at level 1 and two from level 2, while the oven's {"2": 1}
        // allows none at level 1. Entities without the table have no limit. Bookmarks 3 and 4
        // share client_bm 3, which puts them in one tab, and their shop_decor flag is what shows
        // that tab on the zoo.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "60": {"id": 60, "#id": "workshop_item", "type": "entityitem", "entity": 820}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 10}, "2": {"id": 2, "exp": 20}, "3": {"id": 3, "exp": 30}})"},
            {"entity.json", R"({"decor": {
                "820": {"id": 820, "#id": "workshop", "ulevel": {"2": 1}, "lvls": {"1": {}}},
                "821": {"id": 821, "#id": "oven", "ulevel": {"2": 1}, "lvls": {"1": {}}},
                "822": {"id": 822, "#id": "coop", "store": 1, "ulevel": {"1": 1, "2": 2}, "lvls": {"1": {}}},
                "823": {"id": 823, "#id": "barn", "ulevel": {"1": 1}, "lvls": {"1": {}}},
                "824": {"id": 824, "#id": "flowerbed", "lvls": {"1": {}}},
                "825": {"id": 825, "#id": "silo_decor", "lvls": {"1": {}}},
                "826": {"id": 826, "#id": "stone", "lvls": {"1": {}}},
                "827": {"id": 827, "#id": "path", "lvls": {"1": {}}},
                "828": {"id": 828, "#id": "tree", "lvls": {"1": {}}},
                "829": {"id": 829, "#id": "hedge", "lvls": {"1": {}}},
                "830": {"id": 830, "#id": "lamp", "lvls": {"1": {}}}}})"},
            {"bookmarks.json", R"({"1": {"id": 1, "sort_key": 1, "show2": 1, "client_bm": 1},
                "2": {"id": 2, "sort_key": 2, "show2": 1, "client_bm": 2},
                "3": {"id": 3, "sort_key": 3, "show2": 1, "shop_decor": 1, "client_bm": 3},
                "4": {"id": 4, "sort_key": 4, "show2": 1, "shop_decor": 1, "client_bm": 3}})"}});
        Game::User->Level = Game::Static->GameLevels->Get(1);
        Game::User->Shop = std::make_shared<UserShop>();
        Game::User->Settings = std::make_shared<UserSettings>();
        SetAcademy(true);
        // Entries 921 and 925 carry the same unlock block, so at level 1 it is the oven's ulevel
        // that makes them differ. Entry 926 has an island but no cost, which makes it locked
        // rather than unlockable, and the count 0 of entry 924 makes it free.
        Sell(R"({
            "920": {"id": 920, "entity": 820, "bm_shop_id": 1, "sort": 1, "it_in": [{"id": 1, "cnt": 10}]},
            "921": {"id": 921, "entity": 821, "bm_shop_id": 1, "sort": 2, "it_in": [{"id": 1, "cnt": 10}],
                "unlock": {"island": 101, "cost": [{"id": 2, "cnt": 5}]}},
            "922": {"id": 922, "entity": 822, "bm_shop_id": 1, "sort": 3, "it_in": [{"id": 1, "cnt": 10}]},
            "923": {"id": 923, "entity": 823, "bm_shop_id": 1, "sort": 4, "it_in": [{"id": 1, "cnt": 10}]},
            "924": {"id": 924, "entity": 824, "bm_shop_id": 1, "sort": 5, "it_in": [{"id": 1, "cnt": 0}]},
            "925": {"id": 925, "entity": 825, "bm_shop_id": 1, "sort": 6, "it_in": [{"id": 1, "cnt": 10}],
                "unlock": {"island": 101, "cost": [{"id": 2, "cnt": 5}]}},
            "926": {"id": 926, "entity": 826, "bm_shop_id": 1, "sort": 7, "it_in": [{"id": 1, "cnt": 10}],
                "unlock": {"island": 101}},
            "927": {"id": 927, "entity": 827, "bm_shop_id": 1, "sort": 8, "it_in": [{"id": 1, "cnt": 10}]},
            "928": {"id": 928, "entity": 828, "bm_shop_id": 2, "sort": 1, "it_in": [{"id": 1, "cnt": 10}]},
            "929": {"id": 929, "entity": 829, "bm_shop_id": 3, "sort": 1, "it_in": [{"id": 1, "cnt": 10}]},
            "930": {"id": 930, "entity": 830, "bm_shop_id": 4, "sort": 1, "it_in": [{"id": 1, "cnt": 10}]}})");
        Hold(COINS, 100);
        // The network has to be in place before Load, since loading the map already sends
        // requests.
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Wire.Transport());
        Game::Network->QueryManager->Server = Wire.BaseUrl();
        Game::Locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        // EXPECT is used because gtest's ASSERT macros return from the function and do not compile
        // in a constructor; after a failed load the constructor therefore goes on.
        EXPECT_TRUE(Load(Farm()));
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Frames(2);
        // Polling comes before the count so that the load's requests fall below _startRequests:
        // had it sent 2, SentBodies would start at index 2.
        Wire.Poll();
        _startRequests = Wire.Requests().size();
    }
    // The network is released in the body, while Wire, whose transport it uses, still exists;
    // members are destroyed after the body has run.
    ~ShopFixture() override
    {
        ShopScreen::ResetRemembered();
        Game::Locker = nullptr;
        Game::Network.reset();
    }

    static void Sell(const std::string& section)
    {
        auto records = engine::json::FromText<UserShop::Section>(section);
        ASSERT_TRUE(records.has_value());
        Game::User->Shop->Update(&*records);
    }
    static std::shared_ptr<ShopItemEntity> Entry(int entityId) { return Game::User->Shop->ShopItem(entityId); }
    // Replaces the held count instead of adding to it: Hold(COINS, 9) after Hold(COINS, 100)
    // leaves 9, and a count of 0 takes the item away.
    static void Hold(int itemId, int count) { Items().Set(*Game::Static->Items->Get(itemId), 1, count); }
    static void SetLevel(int level) { Game::User->Level = Game::Static->GameLevels->Get(level); }
    // The player's academy with, or without, the workshop's node.
    static void SetAcademy(bool withWorkshop)
    {
        Game::User->Academy = std::make_shared<UserAcademy>(nullptr);
        if (withWorkshop) {
            auto node = std::make_shared<AcademyTreeDataNode>();
            // The node names its entity by the "#id" text, so this must match entity 820 in
            // entity.json.
            node->AffectedEntitiesModelId = std::vector<std::string>{"workshop"};
            // The data node is built from the academy itself, so the new academy has to be stored
            // in Game::User first.
            Game::User->Academy->All.insert_or_assign(1, std::make_shared<UserAcademyDataNode>(1, node, *Game::User->Academy));
        }
    }
    static void MarkNew(int entityId)
    {
        Game::User->Settings->AddNewEntities({Game::Static->Entities->Get(entityId)});
    }
    static bool IsNew(int entityId)
    {
        return Game::User->Settings->HasEntityNotif(*Game::Static->Entities->Get(entityId));
    }

    // Runs three frames before returning, so a test that must see the window's first frame calls
    // ShopScreen::Of itself.
    ShopScreen* OpenShop(const ShopItemEntity* item = nullptr)
    {
        ShopScreen* shop = ShopScreen::Of(*Windows, item);
        Frames(3);
        return shop;
    }
    // Each request the server received since the test began: the command's
    // action, or "requests" and the batched actions.
    std::vector<std::vector<std::string>> SentActions()
    {
        std::vector<std::vector<std::string>> sent;
        for (const engine::json::Value& body : SentBodies()) {
            // A lone command gives one element, such as {"shop_unlock"}, while a batch adds one
            // element for each command inside it; comparing whole lists thus tells the two apart.
            // A body without an action gives an empty string instead of throwing.
            std::vector<std::string> actions{body.value("action", "")};
            if (body.contains("requests")) {
                for (const auto& command : body["requests"]) {
                    actions.push_back(command.value("action", ""));
                }
            }
            sent.push_back(actions);
        }
        return sent;
    }
    std::vector<engine::json::Value> SentBodies()
    {
        Wire.Poll();
        std::vector<engine::json::Value> bodies;
        const auto requests = Wire.Requests();
        for (std::size_t i = _startRequests; i < requests.size(); ++i) {
            // The JSON starts at character 32 of the body, and substr throws for a body shorter
            // than that.
            bodies.push_back(engine::json::Value::parse(requests[i].Body.substr(32)));
        }
        return bodies;
    }

    ScriptedTransport Wire;
    WindowsController* Windows = nullptr;

private:
    // What the map's load sent before the test began.
    std::size_t _startRequests = 0;
};

} // namespace test
