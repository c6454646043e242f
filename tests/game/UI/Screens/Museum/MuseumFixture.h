/*
 * Sets up a player's museum from an embedded JSON catalogue and offers helpers to change and read
 * it. The constructor loads the catalogue first, then builds UserMuseum from the list of available
 * collections, and last creates the window controller. The helpers work on the global Game::User,
 * so what a test sets with Hold or SetFinished is what the views read on their next fill. The
 * remembered bookmark is static and is therefore reset on both entry and exit.
 */
#pragma once
// The player's museum over a small catalogue: bookmark 1 holds seven
// collections (1: parts 921 and 922 paying 50 coins, 2: part 923 with a timed
// reward, 3: part 924 paying a statue, 4 to 7 one part each), bookmark 2 six
// collections without rewards (40, 41, 43, 44, 42, 45 in that order) and
// bookmark 3 one, bookmark 4 the six-part vase (50, parts 951 to 956; its
// collection 77 the museum does not list); a window controller for the screens.

#include "game/User/PlayerFixture.h"

#include "Static/StaticData.h"
#include "UI/Screens/Museum/MuseumTabs.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Museum/UserCollection.h"
#include "User/Museum/UserMuseum.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Disposable.h"
#include "engine/json/Value.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace test {

class MuseumFixture : public PlayerFixture {
protected:
    // These ids must match the catalogue loaded in the constructor.
    static constexpr int FARM_SET = 1;
    static constexpr int TIMED_SET = 2;
    static constexpr int STATUE_SET = 3;
    static constexpr int PART_A = 921;
    static constexpr int PART_B = 922;

    MuseumFixture()
    {
        // Rewards are reached by reference: collection 1 names drop 920, which gives 50 of item 1,
        // so its view reads "x50". Collection 2 names the same drop and differs by time_rwrd.
        // Collection 3 names entity 925 instead of a drop.
        Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "921": {"id": 921, "#id": "part_a", "type": "collection", "coll": 1},
                "922": {"id": 922, "#id": "part_b", "type": "collection", "coll": 1},
                "923": {"id": 923, "#id": "part_c", "type": "collection", "coll": 2},
                "924": {"id": 924, "#id": "part_d", "type": "collection", "coll": 3},
                "951": {"id": 951, "#id": "vase_1", "type": "collection", "coll": 50},
                "952": {"id": 952, "#id": "vase_2", "type": "collection", "coll": 50},
                "953": {"id": 953, "#id": "vase_3", "type": "collection", "coll": 50},
                "954": {"id": 954, "#id": "vase_4", "type": "collection", "coll": 50},
                "955": {"id": 955, "#id": "vase_5", "type": "collection", "coll": 50},
                "956": {"id": 956, "#id": "vase_6", "type": "collection", "coll": 50},
                "959": {"id": 959, "#id": "lost_part", "type": "collection", "coll": 77}}})"},
            {"drops.json", R"({"920": {"it": {"1": "items:1"}, "cnt": {"1": 50}}})"},
            {"entity.json", R"({"decor": {"925": {"id": 925, "#id": "statue", "lvls": {"1": {}}}}})"},
            {"colls.json", R"({
                "1": {"id": 1, "grp": 1, "rwrd_drop": "920", "parts": {"1": 921, "2": 922}},
                "2": {"id": 2, "grp": 1, "rwrd_drop": "920", "time_rwrd": 3600, "parts": {"1": 923}},
                "3": {"id": 3, "grp": 1, "rwrd_entity": 925, "parts": {"1": 924}},
                "4": {"id": 4, "grp": 1, "parts": {"1": 931}}, "5": {"id": 5, "grp": 1, "parts": {"1": 932}},
                "6": {"id": 6, "grp": 1, "parts": {"1": 933}}, "7": {"id": 7, "grp": 1, "parts": {"1": 934}},
                "40": {"id": 40, "grp": 2, "parts": {"1": 940}}, "41": {"id": 41, "grp": 2, "parts": {"1": 941}},
                "42": {"id": 42, "grp": 2, "parts": {"1": 942}}, "43": {"id": 43, "grp": 2, "parts": {"1": 943}},
                "44": {"id": 44, "grp": 2, "parts": {"1": 944}}, "45": {"id": 45, "grp": 2, "parts": {"1": 945}},
                "30": {"id": 30, "grp": 3, "parts": {"1": 930}},
                "50": {"id": 50, "grp": 4, "parts": {"1": 951, "2": 952, "3": 953, "4": 954, "5": 955, "6": 956}},
                "77": {"id": 77, "grp": 4, "parts": {"1": 959}}})"}});
        Game::User->UserMuseum = std::make_shared<UserMuseum>();
        // This order decides the order on the pages: 42 stands after 44, so bookmark 2 runs 40,
        // 41, 43 and then 44, 42, 45. Collection 77 is in the catalogue but left out here.
        const std::vector<int> available{1, 2, 3, 4, 5, 6, 7, 40, 41, 43, 44, 42, 45, 30, 50};
        Game::User->UserMuseum->Update(engine::json::Value(), &available);
        // The bookmark outlives a fixture object, so a test would otherwise open where an earlier
        // one stopped.
        MuseumTabs::ResetLastBookmarkID();
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    ~MuseumFixture() override
    {
        MuseumTabs::ResetLastBookmarkID();
    }

    static std::shared_ptr<UserCollection> Collection(int id) { return Game::User->UserMuseum->GetUserCollectionByID(id); }
    // Counts replace the held amounts rather than adding to them: passing 0 for a part that stood
    // at 2 leaves none.
    static void Hold(const std::map<int, int>& counts) { Items().Update(&counts, 1); }
    // The collection is used without a null check, so the id has to be one the museum holds.
    static void SetFinished(int id, bool finished) { Collection(id)->Update(engine::json::Value{{"end", finished}}); }
    // Rounds to the nearest whole frame, so a quotient that falls just under an integer does not
    // lose a frame. The time that passes can differ from the request by up to half a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // A null part counts as not shown, which lets tests pass fields and tabs without checking them
    // first.
    static bool Shown(const engine::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }

    WindowsController* Windows = nullptr;
};

} // namespace test
