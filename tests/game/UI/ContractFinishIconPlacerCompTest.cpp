// The finished-contract icons of a component production with four slots:
// the finished ones spread over the whole contract line in order of
// creation, mirrored with the rotated map object, bound by the component once
// its content has loaded, an icon for a slot bought while on screen, and a tap
// on one collecting like a tap on the object.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/Components/MapObjectProductionComponent.h"
#include "UI/ContractFinishIconPlacerComp.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/PanelTemplates.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"

#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Places = std::vector<std::optional<engine::Vector2>>;

// Sets up one workshop with four slots and a placer that is not yet bound. Each test binds it,
// through Init or UpdateAfterContent, so it can change the contract line or the rotation first.
class ContractFinishIconPlacerCompTest : public test::ProductionSceneFixture {
protected:
    static constexpr int WORKSHOP_ID = 10;

    ContractFinishIconPlacerCompTest()
    {
        // Contract 31 takes 60 seconds and uses one item 20. The slot price record asks 10 of item
        // 2 for one more slot, which is the amount the buying test hands out.
        CatalogueFixture::Load({{"items.json", FLOUR_ITEMS}, {"drops.json", FLOUR_DROP},
            {"contr.json", R"({"31": {"id": 31, "time": 60, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "workshop", "contrs": [31],
                "lvls": {"1": {"slots": 4, "slotprice": [{"id": 5, "price": [{"id": 2, "cnt": 10}]}]}}}}})"}});
        // The farm starts empty because the workshop is put on it separately below, with a state
        // that gives it the same four slots as its catalogue level.
        SetFarm(R"({"map":[],"objects":{}})");
        Frames(3);
        ShowComponentProduction(WORKSHOP_ID, 220, {34, 60}, R"({"c":4})");
        Component = &Shown(WORKSHOP_ID).AddMapComponent<MapObjectProductionComponent>();
        // The ends of the line differ in both x and y, so a mirrored or swapped coordinate shows
        // up in the expected places.
        Component->GetContractsFromPoint = {0, 0};
        Component->GetContractsToPoint = {4, 2};
        std::optional<engine::Template> layout =
            PanelTemplates::Load(PanelTemplates::PathOf(ConcretePanelType::ProductionResultsComp));
        // Fatal assertions return from their function and can't be used in a constructor, so these
        // are EXPECT checks.
        EXPECT_TRUE(layout.has_value());
        Placer = layout->Instantiate().GetComponent<ContractFinishIconPlacerComp>();
        EXPECT_NE(Placer, nullptr);
        // The longest test starts the contract four times, two rows with two runs each, and each
        // run uses up wheat.
        GiveWheat(4);
    }

    static UserMapObjectProductionComponent& Model() { return *Component->UserComponent(); }
    // Fills one free slot with contract 31. A failed assertion ends only this helper, not the test
    // that called it.
    static void Run() { ASSERT_TRUE(Component->RunContract(Game::Static->Contracts->Get(31), nullptr)); }

    // Where each slot's icon stands in the world, from the map object, in slot order; none for a hidden icon.
    Places IconPlaces() const
    {
        // Measuring from the workshop keeps the expected places independent of where it stands on
        // the map.
        const engine::Vector3 origin = Shown(WORKSHOP_ID).GetTransform().Position();
        Places shown;
        for (const auto& slot : Model().Slots) {
            for (const auto& [known, icon] : Placer->Images()) {
                // The placer holds its slots weakly and its list need not follow the slot order,
                // so each icon is found by its slot. An expired entry locks to null and matches
                // nothing. A slot without an icon adds no place, so the result comes out shorter
                // than expected.
                if (known.lock() == slot) {
                    const engine::Vector3 world = icon->GetTransform().Position();
                    shown.push_back(icon->GetGameObject().ActiveSelf()
                                        ? std::optional(engine::Vector2{world.x - origin.x, world.y - origin.y})
                                        : std::nullopt);
                }
            }
        }
        return shown;
    }

    // Static so that the static helpers Model and Run can reach it; the constructor points it at
    // the new component for each test.
    static inline MapObjectProductionComponent* Component = nullptr;
    engine::Handle<ContractFinishIconPlacerComp> Placer;
};

TEST_F(ContractFinishIconPlacerCompTest, FinishedIconsSpreadOverTheWholeLineMirroredWithTheObject)
{
    struct Case {
        bool Rotated;
        Places One;
        Places Two;
    };
    // Rotation mirrors x alone, so the far end moves from (4, 2) to (-4, 2). The start at x = 0 is
    // the same either way, which is why the rows with one finished icon look alike.
    const Case cases[] = {
        {false, {engine::Vector2{0, 0}, std::nullopt, std::nullopt, std::nullopt},
            {engine::Vector2{0, 0}, engine::Vector2{4, 2}, std::nullopt, std::nullopt}},
        {true, {engine::Vector2{0, 0}, std::nullopt, std::nullopt, std::nullopt},
            {engine::Vector2{0, 0}, engine::Vector2{-4, 2}, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        Shown(WORKSHOP_ID).SetIsRotated(c.Rotated);
        // Binding is repeated for each row on the same placer and has to leave four icons, not add
        // four more.
        Placer->Init(Component);
        ASSERT_EQ(Placer->Images().size(), 4U) << "one icon per slot";
        EXPECT_EQ(Placer->NotRotated(), !c.Rotated);
        Run();
        // The runs start at 0 and 30, so with a contract of 60 seconds they finish at 60 and 90.
        // The check at 61 sees one finished slot and the check at 91 sees two.
        Later(30);
        Run();
        Later(31);
        EXPECT_EQ(IconPlaces(), c.One) << "rotated " << c.Rotated << ": a single finished icon stands at the start";
        Later(30);
        EXPECT_EQ(IconPlaces(), c.Two) << "rotated " << c.Rotated << ": two of four stand at the two ends";
        // Both contracts are collected so the next row starts with four free slots, and the 15
        // frames, a quarter second, let the placer hide its icons.
        ASSERT_TRUE(Component->CollectContract(nullptr));
        ASSERT_TRUE(Component->CollectContract(nullptr));
        Frames(15);
    }
}

TEST_F(ContractFinishIconPlacerCompTest, ThePlacerUnderTheObjectIsBoundAfterItsContentLoads)
{
    // Init is not called in this test. The placer is hung under the workshop so that
    // UpdateAfterContent has to find and bind it there.
    Placer->GetGameObject().SetParent(&Shown(WORKSHOP_ID).GetGameObject(), false);
    // Moved before the binding, so a second icon at (6, 0) instead of (4, 2) shows that the
    // component's current line was used.
    Component->GetContractsToPoint = {6, 0};
    Component->UpdateAfterContent();
    ASSERT_EQ(Placer->Images().size(), 4U);
    Run();
    Later(30);
    Run();
    // 30 + 61 = 91 seconds after the first run, which is just past the end of the second at 90.
    Later(61);
    EXPECT_EQ(IconPlaces(), (Places{engine::Vector2{0, 0}, engine::Vector2{6, 0}, std::nullopt, std::nullopt}))
        << "the line of the component as bound";
}

TEST_F(ContractFinishIconPlacerCompTest, ASlotBoughtOnScreenGetsItsIconWithinAQuarterSecond)
{
    Placer->Init(Component);
    // Exactly the price of the fifth slot.
    Game::User->Items->AddItems(*Game::Static->Items->Get(2), 10, 1);
    ASSERT_TRUE(Component->BuySlot());
    // The model has the new slot at once, while its icon is left to the placer's own refresh. Init
    // isn't called again, so the 15 frames have to be enough.
    ASSERT_EQ(Model().Slots.size(), 5U);
    Frames(15);
    EXPECT_EQ(Placer->Images().size(), 5U);
}

TEST_F(ContractFinishIconPlacerCompTest, ATapOnAnIconCollectsLikeATapOnTheObject)
{
    Placer->Init(Component);
    Run();
    Later(61);
    // The icon has to be showing before the tap means anything. The test takes the first slot's
    // icon and the first pair in the placer's list to be the same one.
    ASSERT_TRUE(IconPlaces()[0].has_value());
    Placer->Images()[0].second->GetGameObject().GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    Frames(2);
    // The first command comes from Run and the second from the tap, so the icon went through the
    // building's normal collect.
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrend"}));
    Frames(15);
    EXPECT_EQ(IconPlaces()[0], std::nullopt) << "hidden within a quarter second of the collect";
}

TEST_F(ContractFinishIconPlacerCompTest, PointsOfTheObjectMirrorWithItsRotationOrWithItsScale)
{
    Placer->Init(Component);
    ::MapObject& workshop = Shown(WORKSHOP_ID);
    struct Case {
        bool Rotated;
        engine::Vector3 Scale;
        engine::Vector2 ByRotation;
        engine::Vector2 ByScale;
    };
    // Rotation and scale are read separately: the last row is rotated and scaled by -1 in x and y,
    // giving (-4, 2) by rotation and (-4, -2) by scale. Only the sign of the scale counts, so a y
    // scale of -2 turns 2 into -2 and not into -4.
    const Case cases[] = {
        {false, {1, 1, 1}, {4, 2}, {4, 2}},
        {true, {1, 1, 1}, {-4, 2}, {4, 2}},
        {false, {-1, 1, 1}, {4, 2}, {-4, 2}},
        {false, {1, -2, 1}, {4, 2}, {4, -2}},
        {true, {-1, -1, 1}, {-4, 2}, {-4, -2}},
    };
    for (const Case& c : cases) {
        workshop.SetIsRotated(c.Rotated);
        workshop.GetTransform().SetLocalScale(c.Scale);
        // Both results are world positions, so the workshop's own position is taken off before
        // comparing with the table.
        const engine::Vector3 origin = workshop.GetTransform().Position();
        const engine::Vector3 byRotation = Placer->MapObjWorldPos({4, 2});
        const engine::Vector3 byScale = Placer->MapObjWorldPosScale({4, 2});
        EXPECT_EQ(engine::Vector2(byRotation.x - origin.x, byRotation.y - origin.y), c.ByRotation) << c.Rotated;
        EXPECT_EQ(engine::Vector2(byScale.x - origin.x, byScale.y - origin.y), c.ByScale) << c.Scale.x << " " << c.Scale.y;
        EXPECT_EQ(byScale.z, origin.z);
    }
}

} // namespace
