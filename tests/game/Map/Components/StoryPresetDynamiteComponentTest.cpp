// The story's own dynamite: a tap offers the blast in a bubble and previews
// it, a price in crystals takes two taps, a price the player lacks or an
// advert that does not complete blows nothing, and after its blast the
// dynamite is gone, or touchable again when the blast failed.

#include "game/Map/Components/DynamiteIslandFixture.h"
#include "game/UI/FloatingTextHud.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Map/Components/StoryPresetDynamiteComponent.h"
#include "Map/MapObjectPanels.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Items.h"
#include "UI/ConcretePanels/BubbleTextPlusItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Both ids are starting points as well as single ids: the first test adds its case index to them,
// giving dynamites 50 to 52 and bushes 1 to 3, so the two ranges must stay apart.
constexpr int DYNAMITE = 50;
constexpr int NEAR_BUSH = 1;
constexpr IsoCell DYNAMITE_CELL{11, 2};

// The island's server refuses the blast: the request step fails.
class RefusedPresetDynamite : public StoryPresetDynamiteComponent {
public:
    void SendRequest(const AdOptions*) override { throw std::runtime_error("refused"); }
};

// The fixture fills several global slots (asset loader, map panels, HUD) that outlive a single
// test object, so whatever the constructor installs there needs its counterpart in the destructor.
class StoryPresetDynamiteComponentTest : public test::DynamiteIslandFixture {
protected:
    StoryPresetDynamiteComponentTest()
    {
        // A loader that is already in place is kept, but the destructor drops it in either case,
        // so the next test's constructor finds the slot empty and makes a new one.
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        Manager = &engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
        // The panels take a handle to the manager, so the manager's component has to exist before
        // this line.
        MapObjectPanels::SetInstance(std::make_unique<MapObjectPanels>(engine::Handle<FloatingPanelsManager>(Manager)));
        InstallFloatingTextHud(engine::GameObject::Create("HudCanvas"), FloatingTexts);
    }
    // A derived destructor runs before the base fixture's, and the members are still alive in its
    // body, so the globals are emptied while FloatingTexts, which was handed to the HUD, still
    // exists.
    ~StoryPresetDynamiteComponentTest() override
    {
        Game::HUD = nullptr;
        MapObjectPanels::SetInstance(nullptr);
        AssetsManager::Create().Loader.reset();
    }

    // The entity of dynamite of force 10 for the price or the advert, and the
    // second list the player may pay instead.
    static int DynamiteFor(const std::optional<ItemCount>& price, int advertId = -1,
        std::optional<std::vector<ItemCount>> secondList = std::nullopt)
    {
        // The counter is static and raised before use: the first entity gets 951, and later calls,
        // also those from other tests in the same run, go on from there, so no two dynamites share
        // an entity id.
        static int next = 950;
        auto entity = DefineStory(++next, "dynamite");
        entity->EnergyCount = 10;
        entity->AdvertId = advertId;
        // No price becomes an empty first list, not a missing one; this is the case the tests
        // expect to be offered for free.
        entity->InItems1 = price ? std::vector<ItemCount>{*price} : std::vector<ItemCount>{};
        entity->InItems2 = std::move(secondList);
        return next;
    }
    static StoryPresetDynamiteComponent& Dynamite(int id)
    {
        auto* component = Story(id)->GetMapComponent<StoryPresetDynamiteComponent>();
        EXPECT_NE(component, nullptr);
        return *component;
    }
    // The dynamite (id DYNAMITE) for the price or the advert, with a bush of two clicks beside it.
    StoryPresetDynamiteComponent& LoadDynamite(const std::optional<ItemCount>& price, int advertId = -1)
    {
        EXPECT_TRUE(LoadIsland(Row(DYNAMITE, DynamiteFor(price, advertId), DYNAMITE_CELL) + ","
            + Row(NEAR_BUSH, Bush(2), {DYNAMITE_CELL.x + 1, DYNAMITE_CELL.y})));
        return Dynamite(DYNAMITE);
    }
    // Its model is cleared, or gone from the map.
    static bool Removed(int id)
    {
        const auto model = StoryModel(Island(), id);
        // A missing model counts as removed too, so EXPECT_FALSE(Removed(id)) also proves that the
        // object is still on the island.
        return model == nullptr || model->IsRemoved;
    }
    static void Give(int itemId, int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(itemId), count, Areas::FARM); }
    static int Held(int itemId) { return Game::User->Items->GetCountFromAreaAndMain(itemId, false, STORY_AREA); }
    static void TapBubble(const StoryPresetDynamiteComponent& dynamite)
    {
        // A fatal assertion leaves only this helper, which is why it returns void; the calling
        // test goes on and reports its own failures after it.
        ASSERT_NE(dynamite.Bubble(), nullptr);
        // The click goes through the button's own stream instead of calling OnClickBubble, so the
        // link between button and component is tested as well.
        dynamite.Bubble()->btn->onClick().OnNext(engine::Unit{});
    }
    void Run()
    {
        Frames(120);
    }

    // The manager belongs to the game object it was added to; the fixture keeps a plain pointer
    // and must not delete it.
    FloatingPanelsManager* Manager = nullptr;
    // Tests read this as the number of texts shown so far; it is not reset within a test, so the
    // expected values add up from tap to tap.
    int FloatingTexts = 0;
};

TEST_F(StoryPresetDynamiteComponentTest, ATapOffersTheBlastForItsPriceOrForFreeAndPreviewsIt)
{
    struct Case {
        const char* Name;
        std::optional<ItemCount> Price;
        // The localisation key, not the shown text. Milk and crystals share one key, so this check
        // tells free from priced, not one price from another.
        const char* Text;
    };
    const std::vector<Case> cases = {
        {"free", std::nullopt, "boom_for_free"},
        {"for milk", ItemCount(MILK, 2), "boom_for"},
        {"for crystals", ItemCount(CRYSTALS, 3), "boom_for"},
    };
    // Each dynamite at (11, 6 case) with its bush of two clicks at (12, 6 case).
    std::string rows;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int y = 6 * static_cast<int>(i);
        rows += (i > 0 ? "," : "") + Row(DYNAMITE + static_cast<int>(i), DynamiteFor(cases[i].Price), {11, y}) + ","
            + Row(NEAR_BUSH + static_cast<int>(i), Bush(2), {12, y});
    }
    ASSERT_TRUE(LoadIsland(rows));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& test = cases[i];
        SCOPED_TRACE(test.Name);
        auto& dynamite = Dynamite(DYNAMITE + static_cast<int>(i));
        EXPECT_FALSE(dynamite.OnClick()) << "the tap goes no further";
        ASSERT_NE(dynamite.Bubble(), nullptr);
        EXPECT_EQ(dynamite.Bubble()->text->GetText(), Game::Localize(test.Text));
        ASSERT_FALSE(dynamite.LastBlowedUpObjects().empty());
        EXPECT_EQ(dynamite.LastBlowedUpObjects()[0].Model->Id, NEAR_BUSH + static_cast<int>(i));
        // The dynamite has a force of 10 and its bush needs two clicks, so the bush takes 2. Only
        // the first entry is checked, as the list may go on past the bush beside the dynamite.
        EXPECT_EQ(dynamite.LastBlowedUpObjects()[0].Energy, 2);

        // The event is raised directly for a ground cell away from the dynamites, and the closed
        // bubble leaves the next case to start with none open.
        Game::Map()->DefTouchController->OnTileUpEvent.Invoke({1, 1}, TileBaseType::Ground);
        EXPECT_EQ(dynamite.Bubble(), nullptr) << "a tap on a cell closes it";
    }
}

TEST_F(StoryPresetDynamiteComponentTest, ACrystalPriceTakesASecondTapWithinTwoSecondsAndIsPaidAtTheRequest)
{
    Give(CRYSTALS, 5);
    auto& dynamite = LoadDynamite(ItemCount(CRYSTALS, 3));
    dynamite.OnClick();
    TapBubble(dynamite);
    EXPECT_EQ(FloatingTexts, 1) << "the first tap asks for a second";
    // Five frames of half a second make 2.5 seconds, past the two-second limit, so the next tap
    // counts as a first one and raises the text count to 2.
    Frames(5, 0.5f);
    TapBubble(dynamite);
    EXPECT_EQ(FloatingTexts, 2) << "too late: a first tap again";
    // Clearing here, just before the confirming tap, leaves only the commands that this tap leads
    // to for the check of Actions().
    Queued.clear();
    // Half a second after the renewed first tap is well within the limit, so the third tap
    // confirms the price.
    Frame(0.5f);
    TapBubble(dynamite);

    Run();
    // 5 held less the price of 3 leaves 2: three taps on the bubble have charged the price once.
    EXPECT_EQ(Game::User->Items->GetCountFromAreaAndMain(CRYSTALS, false, Areas::FARM), 2);
    EXPECT_EQ(Actions(), std::vector<std::string>{"story_bomb"});
    EXPECT_TRUE(Removed(NEAR_BUSH));
    EXPECT_TRUE(Removed(DYNAMITE));
}

TEST_F(StoryPresetDynamiteComponentTest, APlayerHoldingTheSecondListPaysItOnOneTapAndTheRequestSaysSo)
{
    // The player can afford both lists, 3 of 5 crystals or both milk, so the result shows which
    // one is preferred and not merely which one is possible.
    Give(CRYSTALS, 5);
    Give(MILK, 2);
    const int entityId = DynamiteFor(ItemCount(CRYSTALS, 3), -1, std::vector<ItemCount>{{MILK, 2}});
    ASSERT_TRUE(LoadIsland(Row(DYNAMITE, entityId, DYNAMITE_CELL) + "," + Row(NEAR_BUSH, Bush(2), {DYNAMITE_CELL.x + 1, DYNAMITE_CELL.y})));
    auto& dynamite = Dynamite(DYNAMITE);
    Queued.clear();
    dynamite.OnClick();
    TapBubble(dynamite);

    Run();
    EXPECT_EQ(FloatingTexts, 0) << "milk is no crystal price: no second tap";
    // This has to be a fatal check, since the next line reads the first queued command.
    ASSERT_EQ(Queued.size(), 1u);
    EXPECT_EQ(Queued[0]["it_p"], 2);
    EXPECT_EQ(Game::User->Items->GetCountFromAreaAndMain(MILK, false, Areas::FARM), 1) << "two paid, one of the bush's drop";
    EXPECT_EQ(Game::User->Items->GetCountFromAreaAndMain(CRYSTALS, false, Areas::FARM), 5);
    EXPECT_TRUE(Removed(DYNAMITE));
}

TEST_F(StoryPresetDynamiteComponentTest, APriceThePlayerLacksOrAnAdvertThatFailsBlowsNothing)
{
    // No advert network here: the advert never completes.
    auto& dynamite = LoadDynamite(ItemCount(MILK, 2), 9);
    // Cleared once before the loop, so an empty queue in the second pass covers both attempts.
    Queued.clear();
    for (const bool byAd : {false, true}) {
        SCOPED_TRACE(byAd ? "advert" : "price");
        dynamite.OnClick();
        // Called directly because the flag picks the way to pay: false for the price, true for the
        // advert.
        dynamite.OnClickBubble(byAd);
        Run();
        EXPECT_EQ(dynamite.Bubble(), nullptr);
        EXPECT_TRUE(Queued.empty());
        EXPECT_TRUE(Story(DYNAMITE)->IsTouchAvailable());
        EXPECT_FALSE(Removed(NEAR_BUSH));
    }
}

TEST_F(StoryPresetDynamiteComponentTest, AFailedBlastLeavesTheDynamiteTouchableAndOnTheIsland)
{
    LoadDynamite(std::nullopt);
    MapObjectStory& owner = *Story(DYNAMITE);
    // The component created by the load is replaced by the refusing one on the same object. The
    // reference LoadDynamite returns is not kept, as it would dangle after this line.
    owner.RemoveMapComponent<StoryPresetDynamiteComponent>();
    auto& refused = owner.AddMapComponent<RefusedPresetDynamite>();
    refused.OnClick();
    // The dynamite is free, so no payment can stop the blow earlier and the request is the step
    // that fails.
    refused.OnClickBubble(false);
    Run();

    EXPECT_TRUE(owner.IsTouchAvailable());
    EXPECT_FALSE(Removed(DYNAMITE));
    EXPECT_FALSE(Removed(NEAR_BUSH));
}

} // namespace
