/*
 * Puts chosen energy values behind the HUD's energy counter and checks which groups, texts and
 * badges it shows. ScriptedStoryEnergy stands in for the user's story energy, and the tests write
 * its fields directly. The counter picks such changes up at its next quarter-second refresh, so a
 * test writes a value, lets time run and then reads the parts. The badges follow another path:
 * they are checked again when drops finish or a super energy offer event arrives. A second fixture
 * loads a farm to test on which maps and from which level the counter is active.
 */
#include "game/UI/HUD/HudFixture.h"
#include "game/UI/HUD/MapHudFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/MapBase.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"

#include "UI/AnimatedSlider.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/EnergyDisplay.h"
#include "User/Story/UserStoryEnergy.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/core/Unit.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace test {
namespace {

// Story energy whose values the test sets; the refill costs two crystals a missing unit.
class ScriptedStoryEnergy : public UserStoryEnergy {
public:
    // The item id of the refill's currency. The factor of two in GetNeedEnergyBuyCount is a
    // separate number that happens to be equal, so changing one must not change the other.
    static constexpr int CRYSTALS = 2;

    int Now = 0;
    ScriptedStoryEnergy() { MaxEnergy = 10; }

    std::int64_t TimeLeft = 0;
    bool Free = false;
    bool Advert = false;
    // Counts the purchases asked for. BuyRefill leaves Now as it is, so a test that wants a full
    // counter after buying has to raise Now itself.
    int Refills = 0;

    int Energy() const override { return Now; }
    void RemoveEnergy(int count) override { Now -= count; }
    void OpenEnergyWindow(bool) override {}
    std::int64_t TimeLeftForEnergy() const override { return TimeLeft; }
    bool NeedFreeAlarm() const override { return Free; }
    bool NeedAdAlarm() const override { return Advert; }
    // An empty store with a cap of 10 costs (10 - 0) * 2 = 20, the price the refill test expects.
    int GetNeedEnergyBuyCount() const override { return (MaxEnergy - Now) * 2; }
    std::optional<ItemCount> GetNeedEnergyBuyItemCount() const override
    {
        return ItemCount(CRYSTALS, GetNeedEnergyBuyCount());
    }
    void BuyRefill() override { ++Refills; }
};

class EnergyDisplayTest : public HudFixture {
protected:
    EnergyDisplayTest()
    {
        MakeFlightViews();
        // The scripted energy is set before HudInit, so the counter is built on it. Energy is
        // declared at the end of the class but already exists here, because member initialisers
        // run before the constructor's body.
        Game::User->StoryEnergy = Energy;
        Hud->HudInit();
        Frame();
        // The map rule keeps the counter off without a map; these tests are about what it shows.
        Counter().GetGameObject().SetActive(true);
        Frame();
    }

    EnergyDisplay& Counter() const { return *Hud->Content->energyDisplay; }

    // Shown and Hidden each require both the node's switch and the alpha to agree. A group in
    // mid-fade is neither, so a check made too early fails whichever of the two is expected.
    static bool Shown(const engine::Handle<engine::CanvasGroup>& group)
    {
        return group->GetGameObject().ActiveSelf() && group->Alpha() >= 1.0f;
    }
    static bool Hidden(const engine::Handle<engine::CanvasGroup>& group)
    {
        return !group->GetGameObject().ActiveSelf() && group->Alpha() <= 0.0f;
    }

    // The wait after the click spans at least one quarter-second refresh, so the counter has taken
    // in the current energy before a following tap.
    void Tap(BasicButton& button)
    {
        button.onClick().OnNext(engine::Unit{});
        Seconds(0.3f);
    }

    // The user and the test hold the same object, so a value written here is what the counter
    // reads at its next refresh.
    std::shared_ptr<ScriptedStoryEnergy> Energy = std::make_shared<ScriptedStoryEnergy>();
};

TEST_F(EnergyDisplayTest, TheTemplateGivesTheCounterAllItsParts)
{
    ASSERT_TRUE(Hud->Content->energyDisplay);
    const EnergyDisplay& counter = Counter();
    EXPECT_TRUE(counter.slider && counter.energyAmount && counter.buttonEnergetics && counter.panelButton);
    EXPECT_TRUE(counter.timerGroup && counter.timerText && counter.refillGroup && counter.refillPrice);
    EXPECT_TRUE(counter.buttonRefill && counter.freeItem && counter.adItem);
    EXPECT_EQ(Label(counter.timerAmount), "+1");
}

TEST_F(EnergyDisplayTest, EachStateShowsItsGroups)
{
    struct Case {
        int energy;
        bool onTop;
        EnergyState state;
        bool refill;
        bool timer;
    };
    // Two rows go beyond the plain cases: no energy while on top counts as Partial, which
    // withholds the refill, and 12 of 10 counts as Full.
    const Case cases[] = {
        {0, false, EnergyState::Empty, true, true},
        {4, false, EnergyState::Partial, false, true},
        {10, false, EnergyState::Full, false, false},
        {0, true, EnergyState::Partial, false, true},
        {12, false, EnergyState::Full, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "energy " << c.energy << (c.onTop ? " on top" : ""));
        Energy->Now = c.energy;
        // The position is set in every row because the counter keeps the one from the row before.
        c.onTop ? Counter().MoveToTop() : Counter().MoveToBottom();
        // The first wait lets a refresh pick up the new state, and the second, further down, lets
        // the groups finish fading.
        Seconds(0.3f);
        EXPECT_EQ(Counter().State(), c.state);
        Seconds(0.5f);
        EXPECT_TRUE(c.refill ? Shown(Counter().refillGroup) : Hidden(Counter().refillGroup));
        EXPECT_TRUE(c.timer ? Shown(Counter().timerGroup) : Hidden(Counter().timerGroup));
    }
}

TEST_F(EnergyDisplayTest, AnEmptyCounterOffersTheRefillOfWhatIsMissing)
{
    Energy->Now = 0;
    Seconds(0.3f);
    ASSERT_EQ(Counter().State(), EnergyState::Empty);
    EXPECT_TRUE(Counter().refillGroup->GetGameObject().ActiveSelf());
    EXPECT_LT(Counter().refillGroup->Alpha(), 1.0f) << "the offer fades in";
    Seconds(0.5f);
    EXPECT_TRUE(Shown(Counter().refillGroup));
    // Ten units are missing at two crystals each.
    EXPECT_EQ(Counter().refillPrice->Count(), 20);

    Energy->Now = 3;
    Energy->MaxEnergy = 8;
    Seconds(1.0f);
    EXPECT_EQ(Counter().slider->MaxValue(), 8.0f) << "the slider follows a new cap";
}

TEST_F(EnergyDisplayTest, EnergyStillFlyingToTheCounterIsNoEmptyCounter)
{
    Energy->Now = 0;
    // The three units are still in flight while the stored energy is 0, so the counter has to
    // include them when it chooses its state.
    Hud->DropController().DropItems(ItemCount(STORY_ENERGY, 3), engine::Vector3{10, 10, 0}, false);
    // If the drop had already landed, the state below would say nothing about energy in flight.
    ASSERT_EQ(Hud->DropController().GetDroppedItemsCount(*ItemOf(STORY_ENERGY)), 3);
    Seconds(0.3f);
    EXPECT_EQ(Counter().State(), EnergyState::Partial);
}

TEST_F(EnergyDisplayTest, TheRefreshWritesChangesEveryQuarterSecond)
{
    Energy->Now = 4;
    Seconds(0.3f);
    // The refresh at about 0.25 seconds has read the 4, and a single frame later the next one is
    // not yet due.
    Energy->Now = 6;
    Energy->TimeLeft = 75;
    Frame();
    EXPECT_FLOAT_EQ(Counter().slider->CurrentValue().Value(), 4.0f) << "nothing is read between refreshes";
    Seconds(0.25f);
    EXPECT_FLOAT_EQ(Counter().slider->CurrentValue().Value(), 6.0f);
    EXPECT_EQ(Label(Counter().timerText), "01:15");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the hours appear in the text; the 75
    // seconds above were written without them.
    Energy->TimeLeft = 3725;
    Seconds(0.25f);
    EXPECT_EQ(Label(Counter().timerText), "01:02:05");
}

// The label names the cap from the counter's first frame and again when the cap changes
// while the energy stands still.
TEST_F(EnergyDisplayTest, TheLabelNamesTheCapWhileTheEnergyStandsStill)
{
    EXPECT_EQ(Label(Counter().energyAmount), "0 / 10");
    Seconds(0.3f);
    // Just the cap changes here, so a label rewritten solely on a change of energy would stay at
    // "0 / 10".
    Energy->MaxEnergy = 20;
    Seconds(0.3f);
    EXPECT_EQ(Label(Counter().energyAmount), "0 / 20");
}

TEST_F(EnergyDisplayTest, GoingBackBelowTheCapDuringTheTimersFadeOutFadesItIn)
{
    Energy->Now = 4;
    // A full second brings the timer group to its full alpha, so that there is a fade-out to
    // interrupt.
    Seconds(1.0f);
    Energy->Now = 10;
    Seconds(0.3f);
    ASSERT_EQ(Counter().State(), EnergyState::Full);
    ASSERT_TRUE(Counter().timerGroup->GetGameObject().ActiveSelf()) << "still fading out";
    // The energy drops again while the fade-out is running. The end of that old fade must not
    // switch the group off after it has been asked to show again.
    Energy->Now = 9;
    Seconds(1.0f);
    EXPECT_TRUE(Shown(Counter().timerGroup));
}

TEST_F(EnergyDisplayTest, TheRefillNeedsASecondTapAndBuysOnce)
{
    Energy->Now = 0;
    Seconds(1.0f);
    BasicButton& refill = *Counter().buttonRefill;
    Tap(refill);
    EXPECT_EQ(Energy->Refills, 0) << "the first tap only asks for confirmation";
    Tap(refill);
    EXPECT_EQ(Energy->Refills, 1);

    Energy->Now = 10;
    // Two taps are made because the first alone would not buy even below the cap.
    Tap(refill);
    Tap(refill);
    EXPECT_EQ(Energy->Refills, 1) << "nothing to refill at the cap";
}

TEST_F(EnergyDisplayTest, AFreePackHidesTheAdvertBadge)
{
    struct Case {
        bool free, advert, freeShown, advertShown;
    };
    // The third case has both flags set and expects the free badge alone, so a free pack takes
    // precedence over an advert.
    for (const Case c : {Case{false, false, false, false}, Case{false, true, false, true}, Case{true, true, true, false},
             Case{true, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "free " << c.free << ", advert " << c.advert);
        Energy->Free = c.free;
        Energy->Advert = c.advert;
        // The call rechecks the badges at once, so no time has to pass before they are read.
        Counter().OnAllDropFinish();
        EXPECT_EQ(Counter().freeItem->ActiveSelf(), c.freeShown);
        EXPECT_EQ(Counter().adItem->ActiveSelf(), c.advertShown);
    }
}

TEST_F(EnergyDisplayTest, TheSuperEnergyOffersUpdatesAndPurchasesRecheckTheBadges)
{
    Energy->Free = true;
    Counter().OnAllDropFinish();
    ASSERT_TRUE(Counter().freeItem->ActiveSelf());

    Energy->Free = false;
    // The event carries no offer, so the new badge state has to come from the flags of the story
    // energy. The flag was lowered before the event because the event is what prompts the check.
    EventController::TriggerEvent(UserEvents::UserOfferBuyEvent<UserOfferSuperEnergy>(nullptr));
    EXPECT_FALSE(Counter().freeItem->ActiveSelf()) << "the free position was taken";

    Energy->Advert = true;
    EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferSuperEnergy>(nullptr));
    EXPECT_TRUE(Counter().adItem->ActiveSelf()) << "fresh positions brought an advert one";
}

class EnergyDisplayMapTest : public MapHudFixture {
protected:
    EnergyDisplayMapTest()
    {
        Game::User->StoryEnergy = std::make_shared<ScriptedStoryEnergy>();
        // Settings are put in place before the farm loads, as the level from which the counter
        // appears is read from them.
        Game::Static->Settings = std::make_shared<Settings>();
        LoadFarmWithHud();
    }

    static bool Active() { return Game::HUD->Content->energyDisplay->GetGameObject().ActiveSelf(); }
    // Keeps the user's map and changes its kind alone, then tells the counter by hand that a map
    // was loaded, so the kind is what makes the difference.
    static void Reload(MapKind kind)
    {
        Game::Map()->SetUserMap(Game::Map()->UserMap(), kind);
        Game::HUD->Content->energyDisplay->OnMapLoaded();
    }
};

TEST_F(EnergyDisplayMapTest, ShowsOnStoryIslandsAndOnTheFarmFromItsLevel)
{
    ASSERT_TRUE(Game::HUD->Content->energyDisplay);
    // Guards the check that follows: at or above this level the counter would rightly be active on
    // the farm.
    ASSERT_LT(Game::User->Level->Id, Game::Settings()->ENERGY_PANEL_LEVEL);
    EXPECT_FALSE(Active()) << "the farm below the counter's level";

    Reload(MapKind::MapIsland);
    EXPECT_TRUE(Active());
    Reload(MapKind::MapParty);
    EXPECT_FALSE(Active()) << "a party map is no story island";

    // The farm comes back before the level rises, so that the level decides and not the party map
    // tested just before.
    Reload(MapKind::MapHome);
    auto level = std::make_shared<GameLevel>();
    // The level equals the limit exactly, so reaching it is enough and passing it is not required.
    level->Id = Game::Settings()->ENERGY_PANEL_LEVEL;
    Game::User->Level = level;
    Game::HUD->Content->energyDisplay->OnLevelUp();
    EXPECT_TRUE(Active()) << "reaching the level shows it on the farm";
}

} // namespace
} // namespace test
