// The finished-contract icons over a mill with three slots: shown for the
// finished slots only, along the contract line from its start, the last
// finished first; a tap on one collects like a tap on the mill. A carousel,
// an attraction, has icons twice the size, and none on another player's map.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjects/MapObjectAttraction.h"
#include "Map/MapObjects/MapObjectProduction.h"
#include "UI/ContractFinishIconPlacer.h"
#include "UI/Floating/PanelTemplates.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include "User/UserData.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Puts a three-slot mill and a one-slot carousel on the farm. The mill's contract line is set
// before its placer is bound, and the carousel gets a placer only in the test that needs it.
class ContractFinishIconPlacerTest : public test::ProductionSceneFixture {
protected:
    static constexpr int MILL_ID = 10;
    static constexpr int CAROUSEL_ID = 11;

    ContractFinishIconPlacerTest()
    {
        CatalogueFixture::Load({{"items.json", FLOUR_ITEMS}, {"drops.json", FLOUR_DROP},
            {"contr.json", R"({"31": {"id": 31, "time": 60, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "mill", "contrs": [31], "lvls": {"1": {"slots": 3}}},
                "668": {"id": 668, "#id": "carousel", "areas": {"1": 1, "999": 1}, "contrs": [31], "lvls": {"1": {"slots": 1}}}}})"}});
        // Object 10 is entity 220, the mill, and object 11 is entity 668, the carousel. Their "c"
        // values repeat the slot counts of their catalogue levels, 3 and 1.
        SetFarm(R"({"map":[[10,220,34,60,0],[11,668,40,60,0]],"objects":{"10":{"c":3},"11":{"c":1}}})");
        Frames(3);
        Mill().ContractsFromPoint = {0, 0};
        // With three slots the middle place on this line is (2, 1), so evenly spread icons stand
        // at whole numbers that compare exactly.
        Mill().ContractsToPoint = {4, 2};
        Placer = NewPlacer(&Mill());
        GiveWheat(3);
    }

    // Makes a placer from the real panel layout and binds it to the building. It returns a value,
    // so it can't use fatal assertions; a missing layout or component is recorded as a failure and
    // gives null, which is not bound.
    static ContractFinishIconPlacer* NewPlacer(MapObjectProduction* building)
    {
        std::optional<engine::Template> layout = PanelTemplates::Load(PanelTemplates::PathOf(ConcretePanelType::ProductionResults));
        EXPECT_TRUE(layout.has_value());
        auto* placer = layout.has_value() ? layout->Instantiate().GetComponent<ContractFinishIconPlacer>() : nullptr;
        EXPECT_NE(placer, nullptr);
        if (placer != nullptr) {
            placer->Init(building);
        }
        return placer;
    }
    // Reads the first icon only, so the placer must have at least one.
    static engine::Vector2 IconSize(const ContractFinishIconPlacer& placer)
    {
        return placer.Images().front().second->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta();
    }

    // Casting to a reference throws if the object on the map isn't a production, instead of giving
    // a null to check.
    static MapObjectProduction& Mill() { return dynamic_cast<MapObjectProduction&>(Shown(MILL_ID)); }
    static UserMapObjectProduction& Model() { return *Mill().ProductionModel(); }
    void Run() { ASSERT_TRUE(Mill().RunContract(Wheat31(), nullptr)); }
    static std::shared_ptr<Contract> Wheat31() { return Game::Static->Contracts->Get(31); }

    // Where each slot's icon stands on the line (its depth is the building's), none for a hidden icon, in slot order.
    std::vector<std::optional<engine::Vector2>> IconPlaces() const
    {
        std::vector<std::optional<engine::Vector2>> shown;
        // Walks the slots and looks up each one's icon through its weak pointer, so the result
        // follows slot order whatever the order of the placer's list. Places are local to the
        // icon's parent, and the depth is dropped by Flat.
        for (const auto& slot : Model().Slots) {
            for (const auto& [known, icon] : Placer->Images()) {
                if (known.lock() == slot) {
                    shown.push_back(icon->GetGameObject().ActiveSelf() ? std::optional(Flat(icon->GetTransform().LocalPosition()))
                                                                       : std::nullopt);
                }
            }
        }
        return shown;
    }

    static engine::Vector2 Flat(engine::Vector3 point) { return {point.x, point.y}; }

    engine::Handle<ContractFinishIconPlacer> Placer;
};

TEST_F(ContractFinishIconPlacerTest, FinishedSlotsFillTheLineFromItsStartTheLastFinishedFirst)
{
    ASSERT_EQ(Placer->Images().size(), 3U) << "one icon per slot";
    Run();
    // The second run starts 30 seconds after the first, so at 61 the first contract of 60 seconds
    // is done and the second still has 29 to go.
    Later(30);
    Run();
    Later(31);
    EXPECT_EQ(IconPlaces(), (std::vector<std::optional<engine::Vector2>>{engine::Vector2{0, 0}, std::nullopt, std::nullopt}))
        << "one of three finished stands at the start";

    // The third run starts at 61 and ends at 121, after the second at 90; the check comes at 122.
    // The finishing order is therefore slot one, two, three, and the places run backwards from (4,
    // 2) through (2, 1) to (0, 0).
    Run();
    Later(61);
    EXPECT_EQ(IconPlaces(), (std::vector<std::optional<engine::Vector2>>{
                           engine::Vector2{4, 2}, engine::Vector2{2, 1}, engine::Vector2{0, 0}}))
        << "all three spread evenly, the last finished at the start";
}

TEST_F(ContractFinishIconPlacerTest, ATapOnAnIconCollectsLikeATapOnTheMill)
{
    Run();
    Later(61);
    ASSERT_TRUE(IconPlaces()[0].has_value());
    // Clicks through the icon's own button stream, so no pointer has to hit the icon on screen.
    Placer->Images()[0].second->GetGameObject().GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    Frames(2);
    // Run sent the start command and the tap the end command, with nothing else in between.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrend"}));
    // The collect frees the slot first and the icon goes at the placer's next refresh, so the test
    // waits a quarter second of frames.
    Frames(15);
    EXPECT_EQ(IconPlaces()[0], std::nullopt) << "hidden within a quarter second of the collect";
}

TEST_F(ContractFinishIconPlacerTest, AnAttractionsIconsAreTwiceTheSizeAndAnotherPlayersAttractionShowsNone)
{
    auto* carousel = dynamic_cast<MapObjectAttraction*>(&Shown(CAROUSEL_ID));
    ASSERT_NE(carousel, nullptr);
    ContractFinishIconPlacer* own = NewPlacer(carousel);
    ASSERT_EQ(own->Images().size(), 1U);
    EXPECT_EQ(IconSize(*own), (engine::Vector2{256, 256}));
    EXPECT_EQ(IconSize(*Placer), (engine::Vector2{128, 128})) << "the mill's";

    // The map stays as it is and only the id of the logged-in player changes, which is enough to
    // make the carousel count as somebody else's. The old id is kept because Game::User is shared.
    const std::string player = Game::User->RegisterData->Uid.value_or("");
    Game::User->RegisterData->Uid = "a friend";
    ContractFinishIconPlacer* others = NewPlacer(carousel);
    // Longer than the 15 frames of a refresh, so icons added late would be caught as well as icons
    // made by Init.
    Frames(20);
    EXPECT_TRUE(others->Images().empty()) << "no icons, and none made by the refresh";
    // This placer was bound before the id changed and has been refreshed since, so the rule about
    // other players touches the attraction alone.
    EXPECT_EQ(Placer->Images().size(), 3U) << "an ordinary building keeps its icons";
    Game::User->RegisterData->Uid = player;
}

} // namespace
