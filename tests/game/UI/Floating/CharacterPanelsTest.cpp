// The visiting character's order panel from its template: the rewards and the
// player's stock as the order gives them, and its buttons with the commands
// they send; the pet panel's contract chosen by the pet's level.

#include "game/UI/Floating/AdvertCharacter.h"
#include "game/UI/Floating/FloatingPanelsFixture.h"

#include "Map/MapObjects/MapObjectPersOrder.h"
#include "Map/MapObjects/MapObjectPet.h"
#include "Network/Queries/ServerObjects/Orders/ServerPersOrder.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityProduction.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Floating/PersAdvertRewardPanel.h"
#include "UI/Floating/PersOrderPanel.h"
#include "UI/Floating/PetPanel.h"
#include "UI/General/ItemCountView.h"
#include "User/Map/Production/UserMapObjectPet.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the panels of the visiting character, the advert character and the pet, and checks what
// they show and which commands their buttons queue. The fixture gives the user an order store and
// three of item PANEL_EGG; Character feeds one order record into that store and hangs the stored
// order on a new map object, which Open hands to the panel. The advert and pet tests build their
// own map objects instead. Cases of one loop share the same user and panel instance, so each pass
// steps frames after its panel closes and before the next one opens.
constexpr int PANEL_EGG = 4;

class CharacterPanelsTest : public test::FloatingPanelsFixture {
protected:
    CharacterPanelsTest()
    {
        Game::User->PersOrders = std::make_shared<UserPersOrders>();
        // Update takes the map by pointer, so it needs a named variable. These three eggs are the
        // stock behind the expected "3/5" and "3/3", and behind the 1 left after an order for 2 is
        // served.
        const std::map<int, int> held{{PANEL_EGG, 3}};
        Game::User->Items->Update(&held, 1);
    }
    // A derived destructor runs before its base's, so the orders go while the base fixture's part
    // still stands.
    ~CharacterPanelsTest() override { Game::User->PersOrders.reset(); }

    // The character of order 5 asking for `need` eggs for the reward entries of the text.
    MapObjectPersOrder& Character(int need, const std::string& reward)
    {
        // The key "5" is the id that GetById(5) looks up below, and the literal id 4 must stay
        // equal to PANEL_EGG. `reward` goes in as raw JSON, so callers pass a whole array with its
        // brackets.
        const auto section = engine::json::FromText<UserPersOrders::Section>(R"({"5": {"tm": 100, "it": [{"id": 4, "cnt": )"
            + std::to_string(need) + "}], \"rit\": " + reward + "}}");
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this method
        // has to return a reference.
        EXPECT_TRUE(section.has_value());
        Game::User->PersOrders->Update(&*section);
        auto& character = engine::GameObject::Create("pers").AddComponent<MapObjectPersOrder>();
        // The order comes from the store and not from the parsed record, so a test can later ask
        // the store whether this same id is still there.
        character.Order = Game::User->PersOrders->GetById(5);
        return character;
    }
    PersOrderPanel* Open(MapObjectPersOrder& character)
    {
        return Manager->VariablePanelInstance()->OpenPanel<PersOrderPanel>(PanelType::PersOrder, &character, true);
    }
};

TEST_F(CharacterPanelsTest, TheOrderPanelShowsTheSecondRewardOnlyWhenThereIsOneAndTheStockAgainstTheNeed)
{
    struct Case {
        const char* Name;
        int Need;
        std::string Reward;
        bool SecondShown;
        std::string Amount;
        engine::Color Colour;
    };
    // The stock is 3 in both cases: a need of 5 is short, while a need of 3 is met exactly and
    // already takes the colour for enough.
    const std::vector<Case> cases = {
        {"one reward, short", 5, R"([{"id": 1, "cnt": 30}])", false, "3/5", {195 / 255.0f, 30 / 255.0f, 1 / 255.0f, 1}},
        {"two rewards, enough", 3, R"([{"id": 1, "cnt": 30}, {"id": 3, "cnt": 6}])", true, "3/3",
            {38 / 255.0f, 125 / 255.0f, 0, 1}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        PersOrderPanel* panel = Open(Character(item.Need, item.Reward));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->right1 && panel->right2 && panel->textAmountDesc);
        // The first reward sits in right2, not right1; right1 is the view that appears only with a
        // second reward.
        EXPECT_EQ(panel->right2->GetItemCount().ItemId, 1);
        EXPECT_EQ(panel->right1->GetGameObject().ActiveSelf(), item.SecondShown);
        EXPECT_EQ(panel->textAmountDesc->GetText(), item.Amount);
        EXPECT_EQ(panel->textAmountDesc->GetColor(), item.Colour);
        // The plain stock, which stays 3 whatever the order needs.
        EXPECT_EQ(panel->userAmount->Count(), 3);
        EXPECT_EQ(panel->cancel->Text(), Utils::Localize("wait"));
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
}

TEST_F(CharacterPanelsTest, SendingTheCharacterAwayDropsTheOrderWithItsCommandAndWaitingKeepsIt)
{
    struct Case {
        const char* Name;
        bool SendAway;
        std::vector<std::string> Sent;
    };
    const std::vector<Case> cases = {
        {"wait", false, {}},
        {"send away", true, {"guestorderdel"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        // Queued belongs to the fixture, so commands from the pass before would otherwise count in
        // Actions().
        Queued.clear();
        MapObjectPersOrder& character = Character(2, R"([{"id": 1, "cnt": 30}])");
        PersOrderPanel* panel = Open(character);
        ASSERT_NE(panel, nullptr);
        ButtonText* button = item.SendAway ? panel->cantSell.Get() : panel->cancel.Get();
        ASSERT_NE(button, nullptr);
        // Pushing a Unit into the click stream runs the button's subscribers without any pointer
        // input.
        button->onClick().OnNext(engine::Unit{});
        EXPECT_TRUE(panel->IsClosing());
        EXPECT_EQ(Actions(), item.Sent);
        // Comparing with SendAway checks both directions: the order must be gone after sending
        // away, and must still be there after waiting. The state check below works the same way.
        EXPECT_EQ(Game::User->PersOrders->GetById(5) == nullptr, item.SendAway);
        EXPECT_EQ(character.CurrentState == MapObjectPersOrder::State::OUT, item.SendAway);
        EXPECT_EQ(Game::User->Items->GetCount(PANEL_EGG, false, 1), 3) << "no items change hands";
        Frames(2);
    }
}

TEST_F(CharacterPanelsTest, TheCharacterHandsTheItemsOverWithTheRewardCommandOnce)
{
    MapObjectPersOrder& character = Character(2, R"([{"id": 1, "cnt": 30}])");
    Queued.clear();
    ASSERT_TRUE(character.GetReward(nullptr));
    EXPECT_EQ(character.CurrentState, MapObjectPersOrder::State::OUT);
    // Once the character is on its way out, a second reward and a removal are both refused.
    EXPECT_FALSE(character.GetReward(nullptr));
    EXPECT_FALSE(character.Remove());
    // The list has exactly one entry, so the two refused calls queued nothing.
    EXPECT_EQ(Actions(), std::vector<std::string>{"guestorderend"});
    // 3 held less the 2 asked for leaves 1, so the items were taken a single time.
    EXPECT_EQ(Game::User->Items->GetCount(PANEL_EGG, false, 1), 1);
}

TEST_F(CharacterPanelsTest, WithoutAReadyAdvertTheWatchButtonIsGreyAndItsPressOnlyClosesWhileDeleteSendsTheCharacterAway)
{
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "watch");
        auto& character = engine::GameObject::Create("advert").AddComponent<test::AdvertCharacter>();
        character.Partner->RewardItems = std::vector<ItemCount>{ItemCount(PANEL_EGG, 2)};
        auto* panel = Manager->VariablePanelInstance()->OpenPanel<PersAdvertRewardPanel>(
            PanelType::PersAdsReward, &character, true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->watchAd && panel->deleteButton);
        ASSERT_TRUE(panel->Prize().has_value());
        EXPECT_EQ(panel->Prize()->ItemId, PANEL_EGG);
        // Checked before any frame is stepped, so the button has to be grey from the opening
        // itself and not after a later update.
        EXPECT_FALSE(panel->LastAdWasActive()) << "grey at once";
        EXPECT_EQ(panel->watchAd->TextField()->GetColor(), panel->watchTextInactive);
        ButtonText* button = remove ? panel->deleteButton.Get() : panel->watchAd.Get();
        button->onClick().OnNext(engine::Unit{});
        EXPECT_TRUE(panel->IsClosing());
        EXPECT_EQ(character.Rewards, 0) << "no advert to show";
        // Only the delete button reaches the character. The watch press leaves both counters at 0,
        // although the panel closes either way.
        EXPECT_EQ(character.Removes, remove ? 1 : 0);
        Frames(2);
    }
}

TEST_F(CharacterPanelsTest, ThePetsContractIsTheOneAtItsLevelAndNoneForALevelBeyondTheList)
{
    EntityProduction pet;
    pet.ModelId = "cat";
    // Two separate objects, compared by pointer below, so the test can tell which entry was picked
    // even though both contracts are empty.
    pet.Contracts = {std::make_shared<Contract>(), std::make_shared<Contract>()};
    struct Case {
        int LevelId;
        std::shared_ptr<Contract> Expected;
    };
    // Levels count from 1 and the list from 0, so level 2 gives Contracts[1]. Level 3 would need
    // index 2, past the end, and level 0 would need index -1; both must give null.
    const std::vector<Case> cases = {
        {1, pet.Contracts[0]},
        {2, pet.Contracts[1]},
        {3, nullptr},
        {0, nullptr},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(PetPanel::ContractFor(pet, item.LevelId), item.Expected) << item.LevelId;
    }
}

TEST_F(CharacterPanelsTest, APetFedAtItsLevelShowsItsFoodAndAPetWhoseLevelHasNoContractShowsNoFeedMode)
{
    auto entity = std::make_shared<EntityProduction>();
    entity->ModelId = "cat";
    entity->Type = "pet_house";
    auto contract = std::make_shared<Contract>();
    contract->InItems = {ItemCount(PANEL_EGG, 2)};
    // With a single contract, level 1 has food to show and level 2 has none.
    entity->Contracts = {contract};
    for (const int levelId : {1, 2}) {
        SCOPED_TRACE(levelId);
        auto& pet = engine::GameObject::Create("pet").AddComponent<MapObjectPet>();
        auto model = std::make_shared<UserMapObjectPet>(77, entity, nullptr);
        auto level = std::make_shared<EntityLevel>();
        level->Id = levelId;
        // The level is set before the panel opens, because the choice of contract depends on it.
        model->SetLevel(level);
        pet.UserMapObject = model;
        auto* panel = Manager->VariablePanelInstance()->OpenPanel<PetPanel>(PanelType::PetPanel, &pet, true);
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->feedMode && panel->timerMode && panel->left && panel->titleText);
        EXPECT_EQ(panel->feedMode->ActiveSelf(), levelId == 1);
        EXPECT_FALSE(panel->timerMode->ActiveSelf()) << "nothing runs";
        if (levelId == 1) {
            // Count is the stock of 3 and Count2 the contract's need of 2; 3 covers 2, hence the
            // colour for enough.
            EXPECT_EQ(panel->left->Count(), 3);
            EXPECT_EQ(panel->left->Count2(), 2);
            EXPECT_EQ(panel->left->count->GetColor(), panel->_enoughFontMaterial);
            // The entity was given no title, so the panel falls back to the general pet text.
            EXPECT_EQ(panel->titleText->GetText(), Utils::Localize("pet_title")) << "no title of its own";
        }
        Manager->VariablePanelInstance()->CloseAll();
        Frames(2);
    }
}

} // namespace
