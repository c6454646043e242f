// The production panel of a farm object whose production lives in its
// record's component, as a story island's building: only unlocked contracts,
// story contracts held back at their stock limit, every busy slot answered
// with a floating text, missing items closing the panel, and no remove button.

#include "game/UI/Production/ProductionPanelFixture.h"
#include "game/UI/FloatingTextHud.h"

#include "Map/Components/MapObjectProductionComponent.h"
#include "Static/Contracts/StoryContract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/GameLevels/GameLevel.h"
#include "UI/Floating/PanelTemplates.h"
#include "UI/Utils/FloatingText.h"
#include "UI/HUD/HUD.h"
#include "UI/Production/DragItemContract.h"
#include "UI/Production/ProductionBuyMoreSlotsButton.h"
#include "UI/Production/ProductionSlotViewActive.h"
#include "UI/Production/ProductionViewComp.h"
#include "UI/Production/StarsPanelView.h"
#include "User/EntityStars/UserEntitiesStars.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The mill is not part of the farm's map here: the farm is loaded empty and
// ShowComponentProduction adds the building with its production record. Tests open the panel over
// it, tap contract cells, and then compare the commands sent, the component's record from Model(),
// the colour of the cells and the floating texts. The player starts at level 5, which unlocks the
// four catalogue contracts. The HUD is installed because refusals are told through floating texts.
class ProductionViewCompTest : public test::ProductionPanelFixture<ProductionViewComp> {
protected:
    static constexpr int MILL_ID = 10;
    static constexpr int STORY_CONTRACT = 36;
    static constexpr int STORY_MAX = 3;

    ProductionViewCompTest()
    {
        // Contracts 31 to 34 need levels 1, 1, 3 and 5; each takes one wheat and runs 60 s.
        CatalogueFixture::Load({{"items.json", FLOUR_ITEMS}, {"drops.json", FLOUR_DROP},
            {"contr.json", R"({
                "31": {"id": 31, "time": 60, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "32": {"id": 32, "time": 60, "slevel": 5, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "33": {"id": 33, "time": 60, "slevel": 3, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41},
                "34": {"id": 34, "time": 60, "slevel": 1, "in_it": [{"id": 20, "cnt": 1}], "dropmain": 41}})"},
            {"entity.json", R"({"production": {"220": {"id": 220, "#id": "mill", "contrs": [32, 33, 31, 34], "speedup": 130,
                "lvls": {"1": {"slots": 2, "slotprice": [{"id": 3, "price": [{"id": 2, "cnt": 10}]}]}}}},
                "speeduphouse": {"130": {"id": 130, "#id": "PumpHouse", "speedup_ticket": 21, "lvls": {"1": {}}}}})"}});
        // The order is needed: the empty farm replaces the map, the production is then shown on
        // it, and the scene object has to exist before Shown(MILL_ID) can take its component
        // further down.
        SetFarm(R"({"map":[],"objects":{}})");
        Frames(3);
        // "cntcontr" gives contract 36, the story contract, a stock of 2, one short of STORY_MAX.
        // The catalogue does not list 36; it exists only in tests that call AddStoryContract.
        ShowComponentProduction(MILL_ID, 220, {34, 60}, R"({"c":2,"cntcontr":{"36":2}})");
        PlayerAtLevel(5);
        Game::User->EntitiesStars = std::make_shared<UserEntitiesStars>();
        Shown(MILL_ID).AddMapComponent<MapObjectProductionComponent>();
        engine::GameObject& canvas = engine::GameObject::Create("HudCanvas");
        // FloatingTexts goes up with the texts shown, so a test can tell a new text from one that
        // was already there.
        InstallFloatingTextHud(canvas, FloatingTexts);
    }
    // Game::HUD is global and would otherwise still point at this test's HUD.
    ~ProductionViewCompTest() override { Game::HUD = nullptr; }

    static UserMapObjectProductionComponent& Model() { return ProductionOf(MILL_ID); }

    // A story contract of the mill with a stock of three, listed first.
    static void AddStoryContract()
    {
        // Call this before Open(), since the cells are filled from the entity's contract list when
        // the view is initialised. Inserted at the front, the story contract lands in cell 0 and
        // the catalogue's contracts move up by one.
        auto story = std::make_shared<StoryContract>();
        story->Id = STORY_CONTRACT;
        story->Time = 60;
        story->MaxCount = STORY_MAX;
        story->InItems = {ItemCount(WHEAT, 1)};
        auto& contracts = std::dynamic_pointer_cast<EntityProduction>(Farm()[MILL_ID]->Entity)->Contracts;
        contracts.insert(contracts.begin(), story);
    }

    ProductionViewComp& Open() { return OpenPanel(PanelType::ProductionComp, MILL_ID); }
    ProductionViewComp* View() const { return OpenedView(); }
    // Any colour but white counts as green, so the exact shade is not tested.
    bool IsGreen(std::size_t cell) const
    {
        return View()->dragContracts.at(cell)->GetGameObject().GetComponent<engine::Image>()->GetColor() !=
               engine::Color::White();
    }
    // Takes the first FloatingText found beneath the view, or an empty string when there is none,
    // so a missing text fails the comparison.
    std::string LastFloatingText() const
    {
        auto* text = View()->GetGameObject().GetComponentInChildren<FloatingText>();
        return text != nullptr ? text->Text() : std::string();
    }

    int FloatingTexts = 0;
};

TEST_F(ProductionViewCompTest, OnlyUnlockedContractsAreListedByLevel)
{
    struct Case {
        int Level;
        std::vector<int> Listed;
    };
    // Contract 33 opens at level 3 and 32 at level 5, so level 2 lists the same pair as level 1.
    // The mill names its contracts as 32, 33, 31, 34, but the list follows the level needed: 31,
    // 34, 33, 32.
    const Case cases[] = {{1, {31, 34}}, {2, {31, 34}}, {3, {31, 34, 33}}, {5, {31, 34, 33, 32}}};
    ProductionViewComp& view = Open();
    for (const Case& c : cases) {
        // The list is worked out from the player's level at the time of the call, so one open view
        // serves the whole table.
        PlayerAtLevel(c.Level);
        std::vector<int> ids;
        for (const auto& contract : view.GetAllContractsToDisplay()) {
            ids.push_back(contract->Id);
        }
        EXPECT_EQ(ids, c.Listed) << "level " << c.Level;
    }
    PlayerAtLevel(1);
    // The cells were filled for level 5 with four contracts. Filling them again at level 1 leaves
    // two, and the other two must be switched off, not left with their old contracts.
    view.InitPages(0);
    EXPECT_EQ(ShownContracts(), (std::vector<int>{31, 34})) << "the cells past the list are hidden";
}

TEST_F(ProductionViewCompTest, AStoryContractAtItsStockLimitIsNeitherGreenNorRun)
{
    AddStoryContract();
    // Three wheat, so that neither wheat nor a slot runs out after one run and the stock limit is
    // the sole reason for the refusal.
    GiveWheat(3);
    ProductionViewComp& view = Open();
    ASSERT_EQ(view.dragContracts[0]->Contract()->Id, STORY_CONTRACT);
    EXPECT_EQ(Model().GetCapacity(STORY_CONTRACT), 2) << "read from the building's record";
    EXPECT_TRUE(IsGreen(0));

    Tap(0);
    EXPECT_EQ(Commands(), std::vector<std::string>{"contrstrt"});
    // The stock rises when the run starts, not when it is collected: 2 from the record plus 1
    // makes 3, the limit.
    EXPECT_EQ(Model().GetCapacity(STORY_CONTRACT), STORY_MAX) << "a run counts into the stock";
    EXPECT_FALSE(IsGreen(0)) << "the stock is full though wheat and a slot are left";
    EXPECT_TRUE(IsGreen(1));

    // Refused before anything is spent: there is still one command, and the wheat stays at 3 - 1 =
    // 2.
    Tap(0);
    EXPECT_EQ(Commands().size(), 1U);
    EXPECT_EQ(HeldWheat(), 2);
    EXPECT_EQ(LastFloatingText(), Game::Localize("has_max_count"));
}

TEST_F(ProductionViewCompTest, EveryBusySlotIsToldAndTheRemoveButtonNeverShows)
{
    // One wheat more than the two slots can use, so the third tap is refused for want of a slot
    // and not for want of wheat.
    GiveWheat(3);
    ProductionViewComp& view = Open();
    Tap(0);
    Tap(1);
    EXPECT_EQ(Commands(), (std::vector<std::string>{"contrstrt", "contrstrt"}));
    EXPECT_FALSE(view.activeSlot->removeButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(IsGreen(0)) << "no free slot";

    // The text is counted as a difference, so the check holds whatever number was shown before the
    // third tap.
    const int shown = FloatingTexts;
    Tap(0);
    EXPECT_EQ(Commands().size(), 2U);
    EXPECT_EQ(FloatingTexts, shown + 1);
    EXPECT_EQ(LastFloatingText(), Game::Localize("no_available_slots"));
}

TEST_F(ProductionViewCompTest, MissingItemsCloseThePanel)
{
    Open();
    EXPECT_FALSE(IsGreen(0));
    Tap(0);
    Frames(2);
    EXPECT_TRUE(Commands().empty());
    // The view is read through a handle, which gives null once the panel has been destroyed.
    EXPECT_EQ(View(), nullptr);
}

TEST_F(ProductionViewCompTest, ASlotIsBoughtOnTheSecondTapAndTheRowGrows)
{
    // Ten of item 2 is exactly the price of slot 3 in the catalogue, enough for one purchase.
    Game::User->Items->AddItems(*Game::Static->Items->Get(2), 10, 1);
    ProductionViewComp& view = Open();
    ProductionBuyMoreSlotsButton& buyMore = *view.buyMore;
    ASSERT_TRUE(buyMore.GetGameObject().ActiveSelf());
    // The first tap buys nothing and leaves two slots; the second one buys. The new cell has index
    // 2, as the third in the row.
    buyMore.btn->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Model().Slots.size(), 2U);
    buyMore.btn->onClick().OnNext(engine::Unit{});
    Frames(2);
    EXPECT_EQ(Model().Slots.size(), 3U);
    EXPECT_NE(view.GetProductionSlotViewAt(2), nullptr);
}

TEST_F(ProductionViewCompTest, TheStarsButtonShowsForAProductionWithoutStarLevels)
{
    // Entity 220 has no "stars" list in this catalogue, yet the button has to show.
    EXPECT_TRUE(Open().StarsView->GetGameObject().ActiveSelf()) << "any star record of the building will do";
}

// With a pump house on the farm the boost button counts the boosts at hand,
// and stays plain where the production view would turn it green.
TEST_F(ProductionViewCompTest, TheBoostButtonCountsTheBoostsWithoutTurningGreen)
{
    // Setting a new farm drops the constructor's mill, so the production has to be shown again and
    // its scene object given the component once more.
    SetFarm(R"({"map":[[11,130,20,60,0]],"objects":{"11":{}}})");
    Frames(3);
    ShowComponentProduction(MILL_ID, 220, {34, 60}, R"({"c":2})");
    Shown(MILL_ID).AddMapComponent<MapObjectProductionComponent>();
    // In this catalogue the pump house's "speedup_ticket" is item 21, the flour, so two flour are
    // two boosts at hand.
    Game::User->Items->AddItems(*Game::Static->Items->Get(21), 2, 1);
    GiveWheat(1);
    ProductionViewComp& view = Open();
    Tap(0);
    Later(1);
    ASSERT_NE(view.BoostButton(), nullptr);
    ASSERT_TRUE(view.BoostButton()->GetGameObject().ActiveSelf()) << "a contract runs";
    EXPECT_NE(view.boostAmount->GetText(), "0");
    const engine::Color colour = view.BoostButton()->GetGameObject().GetComponent<engine::Image>()->GetColor();
    // White has a red of 1.0, so a tint that lowers red would fail here.
    EXPECT_FLOAT_EQ(colour.r, 1.0f) << "not green";
}

} // namespace
