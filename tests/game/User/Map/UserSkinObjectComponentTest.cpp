// Timed skins on map objects: what they add while they run, the picture they
// give, and the component that removes itself once the last one has run out.

#include "game/User/Map/ProductionFixture.h"

#include "Network/Queries/ServerObjects/Shop/ServerShopItem.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntitySilo.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "User/Map/Components/UserSkinObjectComponent.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Map/Production/UserMapObjectProductionPet.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/Production/UserMapObjectSlotComponent.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserSkin.h"
#include "User/Shop/UserShop.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds skinned silos, pets and production buildings by hand and compares their figures with and
// without a running skin. End times are set relative to NOW, and frames are run where the
// component's own timer has to fire.
class UserSkinObjectComponentTest : public test::ProductionFixture {
protected:
    static constexpr int GOLD = 50;  // silo skin, 25 % score, its own picture
    static constexpr int GREEN = 51; // 25 % score, no picture of its own
    static constexpr int PAINT = 52; // no score buff
    static constexpr int BAMBOO = 53; // 30 % score
    static constexpr int PANDA = 54;  // 50 % score
    static constexpr int QUICK = 55;  // time buffs of 20 % and 5 %

    // The catalogue has to be loaded before a skin is put on an object, since the percentages and
    // pictures come from these entries. The last entry puts a score buff between its two time
    // buffs, so a sum that ignored the buff type would give 65 instead of 25.
    UserSkinObjectComponentTest()
    {
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"}, "6": {"id": 6, "#id": "Energy"},
                "10": {"id": 10, "#id": "Milk"}},
            "skins": {
                "50": {"id": 50, "#id": "skin_gold", "type": "skins", "skin_type": "silos", "class_name": "SiloGold",
                    "data": [{"type": "score", "prc": 25}]},
                "51": {"id": 51, "#id": "skin_green", "type": "skins", "data": [{"type": "score", "prc": 25}]},
                "52": {"id": 52, "#id": "skin_paint", "type": "skins", "data": [{"type": "speed", "prc": 30}]},
                "53": {"id": 53, "#id": "skin_bamboo", "type": "skins", "data": [{"type": "score", "prc": 30}]},
                "54": {"id": 54, "#id": "skin_panda", "type": "skins", "data": [{"type": "score", "prc": 50}]},
                "55": {"id": 55, "#id": "skin_quick", "type": "skins",
                    "data": [{"type": "tm", "prc": 20}, {"type": "score", "prc": 40}, {"type": "tm", "prc": 5}]}}})"}});
    }

    // The end is given in seconds from NOW; a negative value makes a skin that has already run
    // out.
    static std::shared_ptr<UserSkin> Skin(int itemId, std::int64_t endIn)
    {
        return std::make_shared<UserSkin>(itemId, NOW + endIn);
    }

    // A silo of 50 places whose level adds 25 while skinned.
    std::shared_ptr<UserMapObjectSilo> Silo()
    {
        auto entity = std::make_shared<EntitySilo>();
        entity->Id = 320;
        entity->ModelId = "silo";
        auto level = std::make_shared<EntityLevel>();
        level->Id = 1;
        level->SkinSlotsBonus = 25;
        entity->Levels.emplace();
        entity->Levels->insert_or_assign(1, level);
        // The factory picks the class from the entity it is given, and the cast gives null if that
        // is not a silo. Level and record are applied afterwards: "c" brings the 50 places, and
        // the level brings the 25 that count while a skin runs.
        auto silo = std::dynamic_pointer_cast<UserMapObjectSilo>(Farm().Factory().OfEntity(12, entity));
        silo->SetLevel(level);
        silo->UpdateData(engine::json::FromText<ServerUserMapObject>(R"({"c":50})").value_or(ServerUserMapObject{}));
        return silo;
    }
};

TEST_F(UserSkinObjectComponentTest, RunningSkinsAddTheirBonusesAndPicture)
{
    auto silo = Silo();
    auto& skins = silo->AddUserMapComponent<UserSkinObjectComponent>();
    EXPECT_TRUE(skins.IsNewSkin) << "it arrived during play";
    // Two skins of 25 % run side by side, the first for 30 seconds and the second for 60. Their
    // percentages add up to 50, and the time left is that of the skin ending first.
    skins.SetSkins({Skin(GOLD, 30), Skin(GREEN, 60)});

    EXPECT_EQ(skins.GetAllValue(100), 250);
    EXPECT_EQ(skins.GetAllValueDirect(100), 200);
    EXPECT_FLOAT_EQ(skins.GetAllPercent(), 50.0F);
    EXPECT_EQ(skins.TimeLeft(), 30);
    // 50 places plus the level's 25. The bonus is given once for being skinned, not once per skin,
    // or two skins would make 100.
    EXPECT_EQ(silo->Capacity(), 75);
    // The gold skin names a class of its own and the green one does not, so the picture comes from
    // gold while it runs.
    EXPECT_EQ(skins.GetAssetPath(), Farm().GetAssetPath("SiloGold"));

    // Skins() hands out the shared skin objects in the order they were set, so the front one is
    // gold and moving its end time acts on the component directly. The next call to Skins()
    // already leaves it out, with no frame in between.
    skins.Skins().front()->EndTime = NOW - 1;
    EXPECT_EQ(skins.Skins().size(), 1U) << "the gold skin ran out";
    EXPECT_EQ(skins.GetAssetPath(), Farm().GetAssetPath(silo->Entity->ModelName())) << "green has no picture";
    // The mark for a new skin is set when the component is added and stays until the object has
    // been viewed; a skin running out does not clear it.
    skins.SetViewed();
    EXPECT_FALSE(skins.IsNewSkin);
}

TEST_F(UserSkinObjectComponentTest, TheLastSkinRunningOutRemovesTheComponentAtTheNextShot)
{
    auto silo = Silo();
    auto& skins = silo->AddUserMapComponent<UserSkinObjectComponent>();
    // The skin ended ten seconds ago, so time, availability, last skin and silo capacity all
    // answer as if there were none, before the component itself is gone.
    skins.SetSkins({Skin(GOLD, -10)});

    EXPECT_EQ(skins.TimeLeft(), 0);
    EXPECT_FALSE(skins.IsAvailable());
    EXPECT_EQ(skins.LastSkin(), nullptr);
    EXPECT_EQ(silo->Capacity(), 50);
    // SetSkins was called on a reference into the silo, so removing the component at once would
    // leave the caller with a dangling reference.
    EXPECT_TRUE(silo->HasUserMapComponent<UserSkinObjectComponent>()) << "not while the caller holds it";

    // The removal happens while frames run. The reference taken above must not be used after this
    // line.
    Frames(2);
    EXPECT_FALSE(silo->HasUserMapComponent<UserSkinObjectComponent>());
    ASSERT_FALSE(Updated.empty());
    EXPECT_EQ(Updated.back(), silo);
}

TEST_F(UserSkinObjectComponentTest, ASkinStillRunningAtTheShotKeepsTheComponent)
{
    auto silo = Silo();
    auto& skins = silo->AddUserMapComponent<UserSkinObjectComponent>();
    auto gold = Skin(GOLD, 5);
    skins.SetSkins({gold, Skin(GREEN, 600)});

    // Six seconds go past the gold skin's five, while the green one still has nearly ten minutes.
    // The timer fires for the skin ending first, and what is left decides whether the component
    // stays.
    Frame(6.0F);
    Frame();
    EXPECT_TRUE(silo->HasUserMapComponent<UserSkinObjectComponent>());
    EXPECT_EQ(Updated.size(), 1U) << "the shot redraws the object";
}

TEST_F(UserSkinObjectComponentTest, AScoreSkinRaisesWhatAPetProducesRoundedToTheNearest)
{
    struct Case {
        int SkinItem;
        int StartEnergy;
        int Energy;
    };
    // The two halves are chosen as a pair: 1.5 and 2.5 both become 2. Rounding halves upwards
    // would turn the second into 3 and the energy into 8, and cutting the fraction would turn the
    // first into 1 and the energy into 6.
    const std::vector<Case> cases = {
        {BAMBOO, 5, 7}, // 1.5 rounds up to the even 2
        {BAMBOO, 3, 4}, // 0.9 rounds to 1
        {PANDA, 5, 7},  // 2.5 rounds down to the even 2
        {GOLD, 5, 6},   // 1.25 rounds down
        {PAINT, 5, 5},  // no score buff
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.SkinItem);
        auto entity = std::make_shared<EntityProduction>();
        entity->Type = "pet";
        entity->Interface = "panda";
        auto run = MakeContract(61, 600);
        // The energy a contract gives on its start is the base the percentage is taken from: 5 at
        // 30 % is 1.5, rounded to 2, so 7 in the end.
        run->SetStartResult(ItemCount(ENERGY, item.StartEnergy));
        entity->Contracts = {run};
        auto pet = std::dynamic_pointer_cast<UserMapObjectProductionPet>(Farm().Factory().OfEntity(13, entity));
        // The record is applied before the skin is put on, and the energy is asked for last, when
        // contract, record and skin are all in place.
        pet->UpdateData(engine::json::FromText<ServerUserMapObject>(R"({"c":1})").value_or(ServerUserMapObject{}));
        pet->AddUserMapComponent<UserSkinObjectComponent>().SetSkins({Skin(item.SkinItem, 600)});
        EXPECT_EQ(pet->CanProduseEnergyCount(), item.Energy);
    }
}

TEST_F(UserSkinObjectComponentTest, ARunningTimeSkinShortensAContractStartedInTheBuildingTruncatingTheCut)
{
    struct Case {
        const char* Name;
        int SkinItem;
        std::int64_t EndIn;
        int Time;
        int Runs;
    };
    // The skin's two time buffs are added first, 20 + 5 = 25 %, and then applied once: 600 loses
    // 150. Taking them one after another would leave 456. For 601 the cut is 150.25, which loses
    // its fraction, so 451 remain.
    const std::vector<Case> cases = {
        {"a quarter off", QUICK, 600, 600, 450},
        {"150.25 s cut to 150", QUICK, 600, 601, 451},
        {"the skin has run out", QUICK, -1, 600, 600},
        {"no time buff", GOLD, 600, 600, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto entity = std::make_shared<EntityProduction>();
        entity->Type = "production";
        auto mill = std::dynamic_pointer_cast<UserMapObjectProduction>(Farm().Factory().OfEntity(14, entity));
        ASSERT_NE(mill, nullptr);
        mill->UpdateData(engine::json::FromText<ServerUserMapObject>(R"({"c":1})").value_or(ServerUserMapObject{}));
        // The skin goes on before the contract starts, because the start works out the running
        // time and the end moment that the checks read.
        mill->AddUserMapComponent<UserSkinObjectComponent>().SetSkins({Skin(c.SkinItem, c.EndIn)});
        UserMapObjectSlot& slot = *mill->GetSlotById(1);
        slot.RunContract(MakeContract(62, c.Time), false);
        EXPECT_EQ(slot.ContractFullTime, c.Runs);
        // The slot's Time is the moment the contract ends, so the shortened length must show here
        // as well as in the full time.
        EXPECT_EQ(slot.Time, NOW + c.Runs);
    }
}

TEST_F(UserSkinObjectComponentTest, AStoryObjectsSlotRunsItsWholeTimeWhateverSkinItsObjectWears)
{
    auto entity = std::make_shared<EntityProduction>();
    // Made directly rather than by the factory: a plain map object that gets its production from a
    // component. Its slots are of another class than those of a production building, and that
    // class does not look at skins.
    auto workshop = std::make_shared<UserMapObject>(15, entity, &Farm());
    auto& production = workshop->AddUserMapComponent<UserMapObjectProductionComponent>();
    production.Update(engine::json::FromText<ServerUserMapObject>(R"({"c":1})").value_or(ServerUserMapObject{}));
    // The same skin would cut 600 to 450 in a production building; here both checks expect the
    // whole 600.
    workshop->AddUserMapComponent<UserSkinObjectComponent>().SetSkins({Skin(QUICK, 600)});
    UserMapObjectSlotComponent& slot = *production.GetSlotById(1);
    slot.RunContract(MakeContract(63, 600), false);
    EXPECT_EQ(slot.ContractFullTime, 600);
    EXPECT_EQ(slot.Time, NOW + 600);
}

} // namespace
