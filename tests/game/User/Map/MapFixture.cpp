/*
 * Sets up and tears down the state shared by the map tests. The constructor loads a JSON
 * catalogue, then installs the check service, the map store and the player's maps, and last hooks
 * up the recorders that fill Updated, Built and Queued. Because they are hooked up last, nothing
 * done during setup is listened to by them. The helpers turn JSON text into map records and reduce
 * the recorded objects and commands to ids and action names that a test can compare.
 */
#include "game/User/Map/MapFixture.h"

namespace test {

MapFixture::MapFixture()
{
    // Ids tie the sections together and to the constants in the header, so change them together.
    // For example, level 2 of entity 120 asks for 5 of item 4 and 1 of item 3, which items.json
    // names Egg and Exp, and the bakery's "speedup" is the id of PumpHouse.
    Load({{"items.json", R"({"items": {
            "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
            "5": {"id": 5, "#id": "Shell", "type": "storyitem"}, "6": {"id": 6, "#id": "Energy"},
            "7": {"id": 7, "#id": "ticket_shed", "type": "storage_ticket"},
            "8": {"id": 8, "#id": "tree_watering_can"}, "9": {"id": 9, "#id": "ticket_water"},
            "10": {"id": 10, "#id": "Milk"}}})"},
        {"areasdata.json", R"({"0": {"id": 0}, "1": {"id": 1}, "999": {"id": 999},
            "101": {"id": 101, "type": 1}, "201": {"id": 201, "type": 3}, "2000": {"id": 2000, "type": 2}})"},
        {"expansions.json", R"({"3": {"id": 3, "in_it": {"1": {"id": 1, "cnt": 500}}},
            "4": {"id": 4, "in_it": {"1": {"id": 1, "cnt": 900}}}})"},
        {"entity.json", R"({
            "decor": {
                "100": {"id": 100, "#id": "bench", "store": 1, "move": 1, "lvls": {"1": {}}},
                "101": {"id": 101, "#id": "fence", "lvls": {"1": {}}},
                "102": {"id": 102, "#id": "statue", "object_ids": ["2:40", "1:77", "1:78"], "lvls": {"1": {}}},
                "150": {"id": 150, "#id": "rock", "wx": 4, "lvls": {
                    "1": {"rm_energy": 10, "bldtm": 100, "it_force": {"id": 2, "cnt": 10}}, "2": {"bldtm": 50}}},
                "160": {"id": 160, "#id": "well", "lvls": {
                    "1": {}, "2": {"bldtm": 60, "it_bld": [{"id": 1, "cnt": 10}]}}},
                "170": {"id": 170, "#id": "shells", "lvls": {"1": {"it_rm": [{"id": 5, "cnt": 2}]}}},
                "180": {"id": 180, "#id": "airship", "store": 1, "lvls": {"1": {}}}},
            "location": {"110": {"id": 110, "#id": "gate", "loc": 999, "lvls": {"1": {}}}},
            "workershouse": {"120": {"id": 120, "#id": "workers", "lvls": {
                "1": {}, "2": {"sulvl": 2, "it_bld": [{"id": 4, "cnt": 5}, {"id": 3, "cnt": 1}]}}}},
            "speeduphouse": {"130": {"id": 130, "#id": "PumpHouse", "speedup_ticket": 9, "lvls": {"1": {}, "2": {}}}},
            "production": {
                "200": {"id": 200, "#id": "bakery", "speedup": 130, "ticket_count": 3, "lvls": {"1": {
                    "slots": 2, "incprice": 5, "slotprice": [{"id": 3, "price": [{"id": 1, "cnt": 20}]}]}}},
                "201": {"id": 201, "#id": "mill", "is_queue": 1, "speedup": 130, "lvls": {"1": {"slots": 3}}},
                "210": {"id": 210, "#id": "DogsHouse", "lvls": {"1": {}}},
                "211": {"id": 211, "#id": "BeeHiveTree", "lvls": {"1": {}}},
                "212": {"id": 212, "#id": "ChickenCorral", "lvls": {"1": {"slots": 1}}}},
            "grillbar": {"140": {"id": 140, "#id": "grillbar", "lvls": {"1": {}}}}})"}});
    Game::Checks = std::make_shared<GameChecks>();
    Game::User->Store = std::make_shared<UserMapStore>();
    // Comes after Load because the expansions are made along with the maps. A test that loads
    // other expansions has to build its maps again.
    Game::User->Maps = std::make_shared<UserMaps>("me", true);
    EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
        this, [this](const MapEvents::UserMapObjectUpdate& event) { Updated.push_back(event.UserMapObject); }));
    EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectStartBuild>(
        this, [this](const MapEvents::UserMapObjectStartBuild& event) { Built.push_back(event.UserMapObject); }));
    // The command is written out at the moment it is queued, so Queued holds its JSON and not the
    // operation itself.
    _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
        [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->RequestObject()->Write()); });
}

// The recorders capture this, so they are detached here while the vectors they write to still
// exist.
MapFixture::~MapFixture()
{
    _queued.Dispose();
    EventController::RemoveAll();
    Game::Checks.reset();
}

ServerUserMap MapFixture::MapRecord(const std::string& text)
{
    auto record = engine::json::FromText<ServerUserMap>(text);
    // An EXPECT, since an ASSERT cannot be used in a function that returns a value. Bad text fails
    // the test and yields an empty record.
    EXPECT_TRUE(record.has_value()) << text;
    return record.value_or(ServerUserMap{});
}

// An object updated twice is listed twice, which lets a test count the events as well as check
// their order.
std::vector<int> MapFixture::UpdatedIds() const
{
    std::vector<int> ids;
    for (const auto& object : Updated) {
        ids.push_back(object->Id);
    }
    return ids;
}

std::vector<std::string> MapFixture::Actions() const
{
    std::vector<std::string> actions;
    for (const auto& command : Queued) {
        // A command without an action gives an empty string, so positions here match those in
        // Queued.
        actions.push_back(command.value("action", ""));
    }
    return actions;
}

} // namespace test
