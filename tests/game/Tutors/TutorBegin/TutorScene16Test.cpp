// Scene 16 over a hen house with two hens done: collecting one egg of two
// does not complete it, the last one does; a scene freed by a reload never
// completes.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Static/Contracts/Contracts.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene16.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

class EggsSceneProbe : public TutorScene16 {
public:
    using TutorScene16::TutorScene16;
    using TutorScene16::OnUpdateSubscribe;
};

class TutorScene16Test : public test::ProductionSceneFixture {
protected:
    static constexpr int COTE_ID = 10;
    static constexpr int FOOD = 30;
    static constexpr int FEED_CONTRACT = 4;

    TutorScene16Test()
    {
        // Each hen turns one food into one egg in 600 s.
        CatalogueFixture::Load({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}, "21": {"id": 21, "#id": "Egg"},
                "30": {"id": 30, "#id": "ChickenFood"}}})"},
            {"drops.json", R"({"41": {"it": {"1": "items:21"}, "cnt": {"1": 1}}})"},
            {"contr.json", R"({"4": {"id": 4, "time": 600, "in_it": [{"id": 30, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"cote": {"310": {"id": 310, "#id": "ChickenCorral", "type": "cote", "wx": 3, "wy": 3,
                "contrs": [4], "lvls": {"1": {"slots": 2}}}}})"}});
    }

    void HensDone()
    {
        Farm().RemoveMapObjects();
        SetFarm(R"({"map":[[10,310,30,60,0]],"objects":{"10":{"c":2}}})");
        Frames(3);
        Game::User->Items->AddItems(*Game::Static->Items->Get(FOOD), 2, 1);
        for (int hen = 0; hen < 2; ++hen) {
            ASSERT_TRUE(Model().RunContract(Game::Static->Contracts->Get(FEED_CONTRACT), nullptr));
        }
        Later(601);
        ASSERT_EQ(Model().GetCompletedSlots().size(), 2u);
        Queued.clear();
    }
    static UserMapObjectCote& Model() { return dynamic_cast<UserMapObjectCote&>(*Farm()[COTE_ID]); }
    static void CollectOne() { ASSERT_TRUE(Model().CollectContract(Model().GetCompletedSlots().front().get())); }
    int EggLogs() const
    {
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(), [](const engine::json::Value& command) {
            return command.value("action", "") == "fllogs" && command.value("act", "") == "t:27_egg_get";
        }));
    }
};

TEST_F(TutorScene16Test, TheLastEggCompletesTheSceneUnlessItWasFreed)
{
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed by a reload" : "running");
        HensDone();
        TutorBegin driver{-10};
        auto scene = std::make_shared<EggsSceneProbe>(driver);
        scene->Prepare().Done();
        scene->OnUpdateSubscribe();
        CollectOne();
        Frames(2);
        EXPECT_EQ(driver.PlayingStep(), -10) << "an egg is left";
        if (freed) {
            scene->Dispose().Done();
        }
        CollectOne();
        Frames(2);
        EXPECT_EQ(driver.PlayingStep(), freed ? -10 : -9);
        EXPECT_EQ(EggLogs(), freed ? 0 : 1);
    }
}

} // namespace
