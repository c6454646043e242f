// The mining panel from its template over a bought mine of the farm scene: one
// button per run the level allows, green marks for affordable runs, and a run
// started or its missing inputs offered.

#include "game/UI/Floating/SceneObjectPanelsFixture.h"

#include "Map/MapObjects/MapObjectMine.h"
#include "Static/Contracts/Contract.h"
#include "Static/GameLevels/GameLevels.h"
#include "UI/Floating/MiningPanel.h"
#include "UI/General/DragItemButtonWithAlarm.h"
#include "UI/General/DragItem.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintsList.h"
#include "UI/Hints/TextHint.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOffers.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks how the mining panel turns a mine's contracts into buttons and what a press on a button
// does with the player's items. The constructor fixes the catalogue, the player's level and the
// farm, and a test then gives items and opens the panel. Buttons are reached by position: 0 is the
// egg run, 1 the wheat run. A button's SuccessEvent leads either to a queued "contrstrt" and a
// closing panel, or to a filled alert and a panel that stays. Feed offers placed on the user add
// their own marks to a button, which the last test walks through.
class MiningPanelTest : public test::SceneObjectPanelsFixture {
protected:
    static constexpr int MINE_ID = 11;
    static constexpr int EGG = 4;

    // Level 2 allows the egg run (sorted first) and the wheat run; the gold run needs level 5.
    MiningPanelTest()
    {
        // The mine lists its runs as 32, 33, 34 while "sort" puts 33 before 32, so the order of
        // the buttons shows that the sort value decides and not the listing. The egg run also
        // takes one wheat, which matters for the shortfalls counted below.
        CatalogueFixture::Load({{"contr.json", R"({
                "32": {"id": 32, "time": 60, "sort": 2, "in_it": [{"id": 20, "cnt": 1}]},
                "33": {"id": 33, "time": 60, "sort": 1, "in_it": [{"id": 4, "cnt": 2}, {"id": 20, "cnt": 1}]},
                "34": {"id": 34, "time": 60, "slevel": 5, "in_it": [{"id": 20, "cnt": 1}]}})"},
            {"sett.json", R"({"level_need_mine": 2})"},
            {"entity.json", R"({"production": {"230": {"id": 230, "#id": "Mine", "contrs": [32, 33, 34],
                "lvls": {"1": {"slots": 1}, "2": {"slots": 1}}}}})"}});
        // Level 2 just meets "level_need_mine" and stays under the "slevel" of 5 on run 34. It is
        // taken from the loaded game levels, so it follows the catalogue.
        Game::User->Level = Game::Static->GameLevels->Get(2);
        SetFarm(R"({"map":[[11,230,34,60,0]],"objects":{"11":{"c":1,"l":2}}})");
        Frames(3);
    }

    MiningPanel& Open() { return OpenFromTemplate<MiningPanel>(PanelType::MineProduction, Shown(MINE_ID)); }
    // Counts every colour but white as the mark, so a change of the tint breaks no test. The
    // button needs an Image on its own object.
    static bool Green(const DragItemButtonWithAlarm& drag)
    {
        return drag.GetComponent<engine::Image>()->GetColor() != engine::Color::White();
    }
};

TEST_F(MiningPanelTest, EachAllowedRunGetsAButtonInOrderAndTheRestAreHidden)
{
    // One wheat pays for run 32 but leaves run 33 short of its two eggs, so one panel shows both
    // states of the mark.
    GiveWheat(1);
    MiningPanel& panel = Open();
    // The template brings five buttons; two contracts fill the first two and the other three must
    // be switched off.
    ASSERT_EQ(panel.drags.size(), 5u);
    ASSERT_EQ(panel.Contracts().size(), 2u);
    EXPECT_EQ(panel.Contracts()[0]->Id, 33);
    EXPECT_EQ(panel.Contracts()[1]->Id, 32);
    std::vector<bool> shown;
    for (const auto& drag : panel.drags) {
        shown.push_back(drag->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));
    ASSERT_NE(panel.drags[0]->itemCountView->GetItem(), nullptr);
    EXPECT_EQ(panel.drags[0]->itemCountView->GetItem()->Id, EGG) << "the run's first input";
    EXPECT_FALSE(Green(*panel.drags[0])) << "the eggs are missing";
    EXPECT_TRUE(Green(*panel.drags[1]));
}

TEST_F(MiningPanelTest, ARunWithItsInputsStartsAndClosesThePanel)
{
    GiveWheat(1);
    MiningPanel& panel = Open();
    DragItemButtonWithAlarm& wheat = *panel.drags[1];
    // The event is raised with the button itself as argument, as its handler has to learn from it
    // which run was chosen.
    wheat.SuccessEvent.Invoke(wheat);
    EXPECT_TRUE(panel.IsClosing());
    EXPECT_EQ(Alerts->Opened, 0);
    Frames(3);
    EXPECT_EQ(Commands, std::vector<std::string>{"contrstrt"});
}

TEST_F(MiningPanelTest, MissingInputsAreShownWithoutAPurchaseAndThePanelStaysForTheAlertToClose)
{
    // One egg of two and no wheat at all: the alert must list 2 - 1 = 1 egg and 1 - 0 = 1 wheat,
    // in the order of the contract's inputs.
    Give(EGG, 1);
    MiningPanel& panel = Open();
    DragItemButtonWithAlarm& eggs = *panel.drags[0];
    eggs.SuccessEvent.Invoke(eggs);
    EXPECT_FALSE(panel.IsClosing());
    EXPECT_EQ(Alerts->Missing, (std::vector<std::pair<int, int>>{{EGG, 1}, {WHEAT, 1}}));
    // An empty purchase handler and ClosesItself left false tell this alert from the removal
    // panel's, which sets both.
    EXPECT_FALSE(Alerts->OnBuy);
    EXPECT_FALSE(Alerts->ClosesItself);
    Frames(3);
    EXPECT_TRUE(Commands.empty());

    // Closed by hand, since the alert of the fixture does not do it. The handler count is read
    // before another frame runs, while the button can still be asked.
    panel.Close();
    EXPECT_EQ(eggs.SuccessEvent.Count(), 0u) << "the close drops the buttons' handlers";
}

TEST_F(MiningPanelTest, DraggingARunAwayFromItsPlaceHidesItsHint)
{
    // A small HUD is built by hand: a list of hint templates, a builder that uses the list, and
    // the plane the hints go on. The "TextHint" template has to be in the list before ShowHint
    // asks for that name.
    engine::GameObject& hud = engine::GameObject::Create("Hud");
    auto& list = hud.AddComponent<HintsList>();
    auto& builder = hud.AddComponent<HintBuilder>();
    builder.Setup(&list, &engine::RectTransform::Ensure(engine::GameObject::Create("hintPlane", &hud)));
    list.Add(engine::Template("TextHint", [](engine::GameObject& root) {
        root.AddComponent<TextHint>().text = &engine::GameObject::Create("text", &root).AddComponent<engine::Text>();
    }));
    auto& hudComponent = hud.AddComponent<HUD>();
    hudComponent.builder = &builder;
    Game::HUD = &hudComponent;
    GiveWheat(1);
    DragItem& wheat = *Open().drags[1]->drag;
    // The two distances lie on either side of the point where the hint goes: on a screen 1000
    // wide, 30 pixels keep it and 60 hide it.
    for (const float widths : {0.03f, 0.06f}) {
        // Shown afresh on each pass, so the second distance does not depend on what the first drag
        // left behind.
        builder.ShowHint<TextHint>("TextHint", nullptr, nullptr, nullptr);
        ASSERT_TRUE(builder.HasHint());
        auto finger = std::make_shared<engine::PointerEventData>();
        finger->PressPosition = {100, 100};
        finger->Position = {100 + widths * static_cast<float>(engine::Screen::Width()), 100};
        wheat.ManualBeginDrag(finger);
        wheat.ManualDrag(finger);
        Frame();
        const HintBase* shown = builder.CurrentHint();
        // A hint that is already closing counts as hidden, even while the builder still holds it.
        EXPECT_EQ(shown != nullptr && !shown->IsClosing, widths < 0.05f) << widths << " screen widths";
        wheat.ManualOnEndDrag(finger);
        Frames(2);
    }
    // The HUD object belongs to this test, so the global reference is cleared for those that
    // follow.
    Game::HUD = {};
}

// A feed offer whose sale of the run's first input is set by the test.
class FoodOffer : public UserOfferBuyAnimalFood {
public:
    enum class Sells { Nothing, Free, ForAdvert, ForMoney };

    FoodOffer(int item, Sells sells, bool available) : UserOfferBuyAnimalFood(505), _item(item), _sells(sells), _available(available)
    {
        Type = "animal_food";
    }

    bool IsAvailable() const override { return _available; }
    // Only this query looks at the item. HasFree and NeedAd answer for the offer as a whole, so
    // the panel has to combine them with HasItem and IsAvailable to get the expected marks.
    bool HasItem(const Item& item) const override { return _sells != Sells::Nothing && item.Id == _item; }
    bool HasFree() const override { return _sells == Sells::Free; }
    // Writes the point on both paths, 7 for an advert and -1 otherwise, so the caller does not go
    // on with an old value.
    bool NeedAd(int& adPoint) const override
    {
        adPoint = _sells == Sells::ForAdvert ? 7 : -1;
        return _sells == Sells::ForAdvert;
    }

private:
    int _item;
    Sells _sells;
    bool _available;
};

TEST_F(MiningPanelTest, AMissingInputShowsHowItsFeedOfferGivesItUntilThePlayerHoldsIt)
{
    using Sells = FoodOffer::Sells;
    struct Case {
        const char* Name;
        Sells Offer;
        bool Available;
        int Eggs;
        bool FreeShown;
        bool AdvertShown;
    };
    // A mark needs three things at once: an offer that is available, that sells the egg for free
    // or for an advert, and a player without eggs. In the last case one egg is still short of the
    // two the run takes, yet the mark goes, so it follows holding none and not being short.
    const Case cases[] = {
        {"a free position for the missing eggs", Sells::Free, true, 0, true, false},
        {"a position for an advert", Sells::ForAdvert, true, 0, false, true},
        {"only a position for money", Sells::ForMoney, true, 0, false, false},
        {"an offer that has ended", Sells::Free, false, 0, false, false},
        {"no offer sells eggs", Sells::Nothing, true, 0, false, false},
        {"the player holds an egg", Sells::Free, true, 1, false, false},
    };
    for (const Case& c : cases) {
        // A new set of offers for each case leaves exactly one offer in play.
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(std::make_shared<FoodOffer>(EGG, c.Offer, c.Available));
        // Adds the difference to the wanted count, so whatever is held, the result is c.Eggs;
        // holding 1 and wanting 0 would add -1.
        Give(EGG, c.Eggs - Game::User->Items->GetCount(EGG, false, 1));
        MiningPanel& panel = Open();
        const DragItemButtonWithAlarm& eggs = *panel.drags[0];
        EXPECT_EQ(eggs.BoostFreeAlarm->ActiveSelf(), c.FreeShown) << c.Name;
        EXPECT_EQ(eggs.BoostAdAlarm->ActiveSelf(), c.AdvertShown) << c.Name;
        EXPECT_FALSE(panel.drags[1]->BoostFreeAlarm->ActiveSelf()) << c.Name << ": the wheat run is not sold";
        panel.Close();
        Frames(2);
    }

    Game::User->Offers->All = {std::make_shared<FoodOffer>(EGG, Sells::Free, true)};
    // The last case left an egg, which is taken away again so that the mark can show first.
    Give(EGG, -Game::User->Items->GetCount(EGG, false, 1));
    MiningPanel& panel = Open();
    ASSERT_TRUE(panel.drags[0]->BoostFreeAlarm->ActiveSelf());
    // Neither a frame nor a new panel comes between the gift and the check, so the open panel has
    // to react to the change of items itself.
    Give(EGG, 1);
    EXPECT_FALSE(panel.drags[0]->BoostFreeAlarm->ActiveSelf()) << "the mark follows the player's eggs";
}

} // namespace
