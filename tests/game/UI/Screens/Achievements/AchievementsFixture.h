/*
 * Builds a catalogue as JSON text, loads it together with the drops, area and entity it refers to,
 * and gives the player a new UserAchievements made after that load. A test then lays server
 * records over it with Apply and shows the screen with Open. Records go in before the group is set
 * on the screen, since the tests read rows filled at that moment. Screen keeps the latest opened
 * screen and is null until Open is called.
 */
#pragma once
// A player's achievements over a small catalogue, with the HUD, the window
// stack and the reward window: group 1 (the farmhouse, ranks at 5, 10 and 20)
// holds A, B, C and D (ids 1 to 4; A has three ranks paying coins, then
// experience and coins), group 2 twelve achievements (20 to 31), group 3
// eight (40 to 47) and group 4 none, its three ranks at 0.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Network/Queries/ServerObjects/Achievements/ServerUserAchievement.h"
#include "Static/Achievements/Achievement.h"
#include "UI/Screens/Achievements/AchievementsScreen.h"
#include "User/Achievements/UserAchievement.h"
#include "User/Achievements/UserAchievementGroup.h"
#include "User/Achievements/UserAchievements.h"
#include "User/UserData.h"

#include "engine/core/Disposable.h"
#include "engine/json/Mapper.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

class AchievementsFixture : public RewardWindowFixture {
protected:
    // Group ids, matching the keys of achiev_groups.json below.
    static constexpr int FARMER = 1;
    static constexpr int BIG = 2;
    static constexpr int SMALL = 3;
    static constexpr int EMPTY = 4;

    AchievementsFixture()
    {
        std::string achievements = R"("1": {"id": 1, "#id": "a", "grp": 1, "point": {"1": {"cnt": 10, "rwrd": 1},
            "2": {"cnt": 20, "rwrd": 2}, "3": {"cnt": 30, "rwrd": 2}}})";
        // Appends one achievement with a single rank at 5 that pays drop 1. The leading comma
        // relies on achievement 1 being in the text already; the outer braces are added at the
        // load.
        const auto add = [&achievements](int id, int group) {
            achievements += ", \"" + std::to_string(id) + "\": {\"id\": " + std::to_string(id) + ", \"#id\": \"ach" + std::to_string(id)
                + "\", \"grp\": " + std::to_string(group) + ", \"point\": {\"1\": {\"cnt\": 5, \"rwrd\": 1}}}";
        };
        for (int id = 2; id <= 4; ++id) {
            add(id, FARMER);
        }
        for (int id = 20; id < 32; ++id) {
            add(id, BIG);
        }
        for (int id = 40; id < 48; ++id) {
            add(id, SMALL);
        }
        // Drop 1 pays 50 of one item. Drop 2 lists three items, one more than the two rewards a
        // row is expected to show.
        Load({{"drops.json", R"({"1": {"it": {"1": "items:1"}, "cnt": {"1": 50}},
                "2": {"it": {"1": "items:4", "2": "items:1", "3": "items:3"}, "cnt": {"1": 2, "2": 30, "3": 7}}})"},
            {"areasdata.json", R"({"1": {"id": 1}})"},
            {"entity.json", R"({"decor": {"400": {"id": 400, "#id": "farmhouse", "lvls": {"1": {}, "2": {}}}}})"},
            {"achiev_groups.json", R"({"1": {"id": 1, "#id": "farmer", "point": {"1": {"cnt": 5}, "2": {"cnt": 10},
                    "3": {"cnt": 20}}, "entity": 400},
                "2": {"id": 2, "#id": "big", "point": {"1": {"cnt": 12}}}, "3": {"id": 3, "#id": "small", "point": {"1": {"cnt": 8}}},
                "4": {"id": 4, "#id": "empty", "point": {"1": {"cnt": 0}, "2": {"cnt": 0}, "3": {"cnt": 0}}}})"},
            {"achievements.json", "{" + achievements + "}"}});
        Game::User->Achievements = std::make_shared<UserAchievements>(*Game::User);
    }

    static UserAchievements& Achievements() { return *Game::User->Achievements; }
    // Dereferences the lookup, so the id has to be in the catalogue; Group hands back the pointer
    // as it is.
    static UserAchievement& Achievement(int id) { return *Achievements().GetAchievementById(id); }
    static UserAchievementGroup* Group(int id) { return Achievements().GetGroupById(id); }
    // "achvs" records as the server writes them.
    static void Apply(const std::string& section)
    {
        const auto records = engine::json::FromText<engine::json::OrderedMap<int, ServerUserAchievement>>(section);
        // Leaves only Apply when the text does not parse: the failure is recorded, but the calling
        // test goes on.
        ASSERT_TRUE(records.has_value()) << section;
        Achievements().Update(&*records);
    }

    AchievementsScreen* Open()
    {
        Screen = AchievementsScreen::Of(*Windows);
        Frames(2);
        return Screen;
    }

    AchievementsScreen* Screen = nullptr;
};

} // namespace test
