// The attention bubble over map objects, as a component with the caller's
// check and built into a building kind: it shows when the work is done and
// clears once collected, is spawned once, is asked for again after a failed
// spawn, is dropped when its building goes while it spawns, and taps its object.
// The build alarms an own building under construction gets: the free one
// hides while the build panel is open, and a tap opens the build panel or
// finishes a build whose time is up; the advert one waits for an advert and
// reports itself seen once, when on screen. A decoration's reward bubble shows
// while its reward can be taken, and a tap takes the reward once.

#include "game/Map/MapObjects/ProductionSceneFixture.h"
#include "game/UI/WindowsSystem/WindowsFixture.h"

#include "Map/Components/MapObjectAdvertBuildAlarmComponent.h"
#include "Map/Components/MapObjectAlarmBaseComponent.h"
#include "Map/Components/MapObjectDecorRewardComponent.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapObjectFactory.h"
#include "Static/Areas/Areas.h"
#include "Map/MapObjects/MapObjectAlarmBase.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/ItemCount.h"
#include "UI/General/ItemCountView.h"
#include "User/Map/Production/UserMapObjectProduction.h"
#include "User/Rewards/DecorRewardWindows.h"
#include "User/Rewards/UserDecorReward.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// A building kind whose alarm shows while `Needed` holds.
class NeedyBuilding : public MapObjectAlarmBase {
public:
    // The check passes the flag on to StopStartAnim(), so a change of Needed shows when the next
    // check runs and not at once.
    void CheckAlarm() override { StopStartAnim(Needed); }
    void OnClick() override { ++Taps; }
    bool Needed = false;
    int Taps = 0;
};

// Takes every reward it is offered at once.
class TakingDecorWindows : public DecorRewardWindows {
public:
    void OpenItemsWithAdvert(ItemsOffer offer) override
    {
        ++Offers;
        // Settles the offer inside the call, so the reward is taken before OpenItemsWithAdvert()
        // returns and the tests need no window.
        offer.OnTake().Done();
    }
    int Offers = 0;
};

class MapObjectAlarmTest : public test::ProductionSceneFixture {
protected:
    // Use() holds the windows beyond the single test, so they are taken out again here.
    ~MapObjectAlarmTest() override { DecorRewardWindows::Use(nullptr); }

    // A reward of one wheat on `map` for the object `id`, to be taken `wait` seconds from now.
    static void GiveDecorReward(UserMap& map, int id, std::int64_t wait)
    {
        auto reward = std::make_shared<UserDecorReward>();
        // The time is absolute: a wait of 0 makes the reward due now, 100 makes it due in 100 s.
        reward->Time = GameTime::Now() + wait;
        reward->Max = 3;
        reward->Rewards = std::vector<ItemCount>{ItemCount(WHEAT, 1)};
        // The reward is stored on the map it is given for, under the object's id, so the same
        // helper serves the player's farm and a friend's.
        map.MapDecorRewards.AddDecorReward(id, reward);
    }
    // The bakery, made a decoration with a reward.
    MapObjectDecorRewardComponent& DecorBakery(std::int64_t wait)
    {
        // Art, windows and reward are in place before the component is added, since its first
        // update already looks for them.
        AddDecorBubbleArt();
        DecorRewardWindows::Use(Windows);
        GiveDecorReward(Farm(), BAKERY_ID, wait);
        auto& decor = Shown(BAKERY_ID).AddMapComponent<MapObjectDecorRewardComponent>();
        // The bakery's content was built before the component came, so the update it missed is
        // called by hand.
        decor.UpdateAfterContent();
        return decor;
    }
    static void AddDecorBubbleArt()
    {
        AddArt("Panels/DecorRewardAlarm", [](engine::GameObject& root) {
            // The name "decor_icon" is the mark by which DecorBubbles() tells these bubbles from
            // other images under the object.
            engine::GameObject::Create("decor_icon", &root).AddComponent<engine::Image>();
        });
    }
    // The reward bubbles over the object, by their item image.
    static std::vector<engine::GameObject*> DecorBubbles(const MapObject& object)
    {
        std::vector<engine::GameObject*> bubbles;
        // The argument true takes in inactive children as well, so a count of 0 means that the
        // bubble is gone and not just hidden.
        for (engine::Image* image : object.GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
            if (image->GetGameObject().Name() == "decor_icon") {
                // The icon sits directly under the bubble's root, so its parent is the bubble
                // itself.
                bubbles.push_back(image->GetGameObject().Parent());
            }
        }
        return bubbles;
    }
    static std::size_t Bubbles(int id) { return DecorBubbles(*Game::Map()->GetById(id)).size(); }

    std::shared_ptr<TakingDecorWindows> Windows = std::make_shared<TakingDecorWindows>();
    static UserMapObjectProduction& Bakery() { return dynamic_cast<UserMapObjectProduction&>(*Farm()[BAKERY_ID]); }

    // The bakery's alarm, shown while it holds a finished contract.
    static MapObjectAlarmBaseComponent& BakeryAlarm()
    {
        auto& alarm = Shown(BAKERY_ID).AddMapComponent<MapObjectAlarmBaseComponent>();
        // The check looks the bakery up anew on each call and captures nothing, so it can't hold
        // on to an old model.
        alarm.Init(std::nullopt, [] { return Bakery().HasCompletedContract(); });
        return alarm;
    }
    // The bakery is being built for `seconds` more, sped up for free or by an
    // advert, and its content is built again.
    static MapObject& BuildBakery(std::int64_t seconds, bool free)
    {
        // The level is copied first, because the original may be shared with the catalogue and the
        // changes below are for this bakery only.
        auto level = std::make_shared<EntityLevel>(*Bakery().Level);
        level->FreeBuildSpeedUp = free;
        // Either the free flag or an advert id is set, not both, and this choice decides which of
        // the two alarm components the content update adds.
        level->BuildSpeedUpAdvId = free ? 0 : 4;
        Bakery().SetLevel(level);
        Bakery().State.SetValue(UserMapObject::STATE_BUILD);
        Bakery().BuildTime = GameTime::Now() + seconds;
        MapObject& bakery = Shown(BAKERY_ID);
        // The state, end time and level must be set before this call, since it picks the alarm
        // from them.
        bakery.UpdateAfterContent();
        return bakery;
    }
    int SeenReports() const
    {
        // Looks for the command's name in the text of each queued command, so it counts reports
        // wherever the name stands in them.
        return static_cast<int>(std::count_if(Queued.begin(), Queued.end(),
            [](const engine::json::Value& command) { return command.dump().find("ad_bubble_seen") != std::string::npos; }));
    }
    // The handle is tested first, because a bubble that was not spawned or is already destroyed
    // can't be asked whether it is active.
    static bool Showing(const MapObjectPanels::Panel& bubble) { return bubble.IsAlive() && bubble->ActiveSelf(); }
    static void Tap(const MapObjectPanels::Panel& bubble)
    {
        // The button is found even in a hidden bubble, which lets tests tap after the alarm has
        // gone dark. The bubble itself must be alive.
        bubble->GetComponentInChildren<BasicButton>(true)->onClick().OnNext(engine::Unit{});
    }
};

TEST_F(MapObjectAlarmTest, ABuildingShowsItsAlarmWhenItsWorkIsDoneAndClearsItOnceCollected)
{
    auto bread = std::make_shared<Contract>();
    bread->Id = 7;
    bread->Time = 60;
    ASSERT_TRUE(Bakery().RunContract(bread, nullptr));
    auto& alarm = BakeryAlarm();
    Frames(3);
    ASSERT_TRUE(alarm.alarmIcon.IsAlive());
    EXPECT_FALSE(Showing(alarm.alarmIcon)) << "still baking";

    // 59 of the contract's 60 s are still too few; the two seconds after that bring it to 61 and
    // past its end.
    Later(59);
    EXPECT_FALSE(Showing(alarm.alarmIcon));
    Later(2);
    EXPECT_TRUE(Showing(alarm.alarmIcon)) << "the bread is ready";

    ASSERT_TRUE(Bakery().CollectContract(nullptr));
    Later(1);
    EXPECT_TRUE(alarm.alarmIcon.IsAlive()) << "hidden, not destroyed";
    EXPECT_FALSE(Showing(alarm.alarmIcon));
    // The whole round from hidden to shown to hidden used one spawn, so a collect must hide the
    // bubble rather than drop it.
    EXPECT_EQ(Panels->Spawns, 1) << "spawned once, then only shown and hidden";
}

TEST_F(MapObjectAlarmTest, ABubbleThatFailedToSpawnIsAskedForAgainOnTheNextTick)
{
    Panels->FailSpawns = true;
    auto& alarm = Shown(BAKERY_ID).AddMapComponent<MapObjectAlarmBaseComponent>();
    alarm.Init(std::nullopt, [] { return true; });
    Frames(3);
    EXPECT_FALSE(alarm.alarmIcon.IsAlive());
    // A promise left here would look like a spawn on its way and keep the next tick from asking
    // again.
    EXPECT_FALSE(alarm.alarmPromise.has_value()) << "a failed spawn blocks nothing";

    Panels->FailSpawns = false;
    Later(1);
    EXPECT_TRUE(Showing(alarm.alarmIcon));
    // The counter includes the spawn that failed: one failure and one success make 2.
    EXPECT_EQ(Panels->Spawns, 2);
}

TEST_F(MapObjectAlarmTest, ATapOnTheBubbleOfAFinishedObjectTapsTheObject)
{
    auto& alarm = Shown(FIELD_ID).AddMapComponent<MapObjectAlarmBaseComponent>();
    // The check holds from the start, so the bubble is up without any contract, and the tap is
    // what is tested.
    alarm.Init(engine::Vector2{0, 1}, [] { return true; });
    Frames(3);
    ASSERT_TRUE(alarm.alarmIcon.IsAlive());

    Tap(alarm.alarmIcon);
    // The panel is the one the field opens for a tap on itself, which shows that the bubble passed
    // the tap on to the object.
    EXPECT_EQ(*Panels->Panels, (std::vector<test::RecordingMapObjectPanels::Opened>{{FIELD_ID, "Planting", 0}}));
}

TEST_F(MapObjectAlarmTest, ABuildingKindSpawnsOneIconAndShowsItByItsCheck)
{
    auto& building = Game::Map()->CreateIsoObject<NeedyBuilding>({1, 1});
    // The building asks for its icon by itself as well, so this call is the second one and must be
    // ignored.
    building.SpawnAlarm();
    Frames(3);
    EXPECT_EQ(Panels->Spawns, 1) << "a second spawn while one exists does nothing";
    ASSERT_TRUE(building.alarmIcon.IsAlive());
    EXPECT_FALSE(Showing(building.alarmIcon));

    building.Needed = true;
    Later(1);
    EXPECT_TRUE(Showing(building.alarmIcon));
    // Showing an icon that is already shown must leave it shown and not toggle it.
    building.StopStartAnim(true);
    EXPECT_TRUE(Showing(building.alarmIcon));
}

TEST_F(MapObjectAlarmTest, ATapOnABuildingKindsIconTapsTheBuildingExceptWhileTheEditorHoldsTheTouch)
{
    auto& building = Game::Map()->CreateIsoObject<NeedyBuilding>({1, 1});
    building.Needed = true;
    building.SpawnAlarm();
    Later(1);
    ASSERT_TRUE(Showing(building.alarmIcon));
    EditorController& editor = *Game::Map()->Editor;
    // The bubble and the building stay the same for both taps; just the editor's state differs, so
    // that alone swallows the first one.
    editor.SetState(EditorController::State::MOVE_OBJECT);
    ASSERT_TRUE(Game::Map()->IsEditorTouchActive());
    Tap(building.alarmIcon);
    EXPECT_EQ(building.Taps, 0) << "no tap while the editor moves objects";

    editor.SetState(EditorController::State::NONE);
    Tap(building.alarmIcon);
    EXPECT_EQ(building.Taps, 1);
}

TEST_F(MapObjectAlarmTest, ABuildingThatGoesWhileItsIconSpawnsDestroysTheIconThatArrives)
{
    // The spawn's promise is kept in Held, so the test decides when the icon arrives.
    Panels->HoldSpawns = true;
    auto& building = Game::Map()->CreateIsoObject<NeedyBuilding>({1, 1});
    building.SpawnAlarm();
    ASSERT_EQ(Panels->Held.size(), 1U) << "one spawn however often it is asked";
    engine::Object::Destroy(&building.GetGameObject());
    // The frame lets the destruction take effect before the icon comes, so the callback meets a
    // building that is really gone.
    Frame();

    engine::Handle<engine::GameObject> icon(&engine::GameObject::Create("InfoBubble"));
    // The late icon has no owner left. If the callback did not destroy it, it would stay in the
    // scene with nobody to hide it.
    Panels->Held.front().Resolve(icon);
    Frame();
    EXPECT_FALSE(icon.IsAlive());
}

TEST_F(MapObjectAlarmTest, AFreeBuildAlarmHidesWhileTheBuildPanelIsOpenAndItsTapOpensThePanelOrFinishesTheBuild)
{
    MapObject& bakery = BuildBakery(100, true);
    Frames(3);
    auto* alarm = bakery.GetMapComponent<MapObjectAlarmBaseComponent>();
    ASSERT_NE(alarm, nullptr);
    // The advert alarm derives from the base alarm, so finding the base type is not enough to know
    // which one was added.
    EXPECT_EQ(dynamic_cast<MapObjectAdvertBuildAlarmComponent*>(alarm), nullptr) << "the free one";
    EXPECT_TRUE(Showing(alarm->alarmIcon));

    bakery.BuildPanelOpenned = true;
    Later(1);
    EXPECT_FALSE(Showing(alarm->alarmIcon)) << "hidden while the build panel is open";
    bakery.BuildPanelOpenned = false;
    Later(1);
    EXPECT_TRUE(Showing(alarm->alarmIcon));

    // Most of the 100 s are left, so the tap opens the build panel and the bakery stays under
    // construction.
    Tap(alarm->alarmIcon);
    EXPECT_EQ(*Panels->Panels, (std::vector<test::RecordingMapObjectPanels::Opened>{{BAKERY_ID, "BuildingBuildNew", 0}}));
    EXPECT_TRUE(Bakery().IsUnderConstruction());

    // With the two seconds from before, 102 have passed since a build of 100 s began, so its time
    // is up.
    Later(100);
    EXPECT_FALSE(Showing(alarm->alarmIcon)) << "no time left to speed up";
    // The bubble is hidden but alive, and a tap on it now ends the build instead of opening a
    // second panel, so the count stays at 1.
    Tap(alarm->alarmIcon);
    EXPECT_FALSE(Bakery().IsUnderConstruction()) << "the build is finished";
    EXPECT_EQ(Panels->Panels->size(), 1U);
}

TEST_F(MapObjectAlarmTest, EachContentBuildReplacesTheBuildAlarmAndAFinishedBuildingHasNone)
{
    MapObject& bakery = BuildBakery(100, true);
    Frames(3);
    bakery.UpdateAfterContent();
    Frames(3);
    EXPECT_EQ(Panels->Spawns, 2) << "the old alarm went and a new one came";
    // Counts buttons on the whole map, hidden ones too, so an old bubble left behind by the
    // replaced alarm would make it 2.
    EXPECT_EQ(Game::Map()->GetGameObject().GetComponentsInChildren<BasicButton>(true).size(), 1U) << "one bubble left";

    Bakery().State.SetValue(UserMapObject::STATE_WORK);
    bakery.UpdateAfterContent();
    // Checked with no frame in between: the content update itself has to remove the alarm.
    EXPECT_EQ(bakery.GetMapComponent<MapObjectAlarmBaseComponent>(), nullptr);
}

TEST_F(MapObjectAlarmTest, AnAdvertBuildAlarmStaysHiddenWithoutAnAdvertAndItsTapFinishesABuildWhoseTimeIsUp)
{
    // The advert alarm uses this art and not the alarm panel, which is why Panels->Spawns stays 0.
    AddArt("Panels/ItemBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); });
    MapObject& bakery = BuildBakery(10, false);
    Frames(3);
    auto* alarm = bakery.GetMapComponent<MapObjectAdvertBuildAlarmComponent>();
    ASSERT_NE(alarm, nullptr);
    ASSERT_TRUE(alarm->alarmIcon.IsAlive());
    EXPECT_FALSE(Showing(alarm->alarmIcon)) << "no advert can show";
    EXPECT_EQ(Panels->Spawns, 0) << "an item bubble, not the alarm bubble";

    // 11 s is past the build's 10, so the tap needs no advert to finish it.
    Later(11);
    Tap(alarm->alarmIcon);
    EXPECT_FALSE(Bakery().IsUnderConstruction());
    EXPECT_TRUE(Panels->Panels->empty()) << "the building itself is not tapped";
}

TEST_F(MapObjectAlarmTest, TheAdvertBubbleShowsTheFreeVideoWhereItsItemGoesAndKeepsItsBack)
{
    MapObject& bakery = BuildBakery(10, false);
    // No art is added for the item bubble in this test, so it has to be built from the template in
    // the data, views included.
    Frames(5);
    auto* alarm = bakery.GetMapComponent<MapObjectAdvertBuildAlarmComponent>();
    ASSERT_NE(alarm, nullptr);
    ASSERT_TRUE(alarm->alarmIcon.IsAlive()) << "the item bubble comes from the data's template";
    const auto* item = alarm->alarmIcon->GetComponentInChildren<ItemCountView>(true);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->icon.IsAlive());
    EXPECT_TRUE(item->icon->GetSprite().has_value()) << "the free video's stand-in, without its art";
    EXPECT_EQ(item->icon->GetColor().a, 1.0f);
    // The icon and the back are checked apart, as showing the video on one must not clear the
    // image of the other.
    const auto* back = alarm->alarmIcon->Find("btn")->GetComponent<engine::Image>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetColor().a, 1.0f) << "the bubble's back stays drawn";
}

TEST_F(MapObjectAlarmTest, AnAdvertBubbleIsReportedSeenOnceAndOnlyWhileShown)
{
    AddArt("Panels/ItemBubble", [](engine::GameObject& root) { root.AddComponent<BasicButton>(); });
    bool shown = false;
    auto& alarm = Shown(BAKERY_ID).AddMapComponent<MapObjectAdvertBuildAlarmComponent>();
    // The flag is captured by reference, so setting it below changes the answer of the next check.
    alarm.Init(std::nullopt, [&shown] { return shown; });
    Frames(3);
    // A change of view alone must not report a hidden bubble, and it must not use up the single
    // report either, since the shown bubble is still reported below.
    alarm.OnChangeViewPort();
    EXPECT_EQ(SeenReports(), 0) << "hidden";

    shown = true;
    // Runs the check again after the flag changed, so the bubble is shown by the time the view
    // changes.
    alarm.OnAdsUpdated();
    alarm.OnChangeViewPort();
    Frames(3);
    // The frames after the first report give a second one time to appear; the count must still be
    // 1.
    EXPECT_EQ(SeenReports(), 1);
}

TEST_F(MapObjectAlarmTest, ATakeableDecorRewardShowsItsBubbleAndATapOnItTakesTheRewardOnce)
{
    auto& decor = DecorBakery(0);
    Later(1);
    ASSERT_EQ(Bubbles(BAKERY_ID), 1U);

    Tap(DecorBubbles(Shown(BAKERY_ID)).front());
    EXPECT_EQ(Windows->Offers, 1);
    EXPECT_EQ(HeldWheat(), 1);
    // The bubble is destroyed and not hidden, which needs the frame to take effect.
    Frame();
    EXPECT_EQ(Bubbles(BAKERY_ID), 0U) << "the reward is taken";

    // False tells that the tap did nothing more here. The claim has not been answered yet, and
    // another offer at this point would give the same reward twice.
    EXPECT_FALSE(decor.OnClick()) << "consumed while the claim is awaited";
    Later(1);
    EXPECT_EQ(Windows->Offers, 1);
    EXPECT_EQ(Bubbles(BAKERY_ID), 0U);
}

TEST_F(MapObjectAlarmTest, ADecorRewardStillCoolingDownShowsNoBubbleAndATapOpensItsPanel)
{
    auto& decor = DecorBakery(100);
    Later(1);
    EXPECT_EQ(Bubbles(BAKERY_ID), 0U);
    // True with no offer made: the tap was used to open the panel that belongs to a reward still
    // waiting.
    EXPECT_TRUE(decor.OnClick());
    EXPECT_EQ(*Panels->Panels, (std::vector<test::RecordingMapObjectPanels::Opened>{{BAKERY_ID, "DecorReward", 0}}));
    EXPECT_EQ(Windows->Offers, 0);

    // 1 + 100 s passes the wait of 100, and the bubble comes from a tick without a new content
    // update.
    Later(100);
    EXPECT_EQ(Bubbles(BAKERY_ID), 1U) << "due now";
}

TEST_F(MapObjectAlarmTest, ADecorRewardBubbleThatFailedToSpawnIsAskedForAgainOnTheNextTick)
{
    auto& decor = DecorBakery(0);
    // The art is removed from the loader's cache and from the resources, since a copy left in
    // either could still be spawned.
    AssetsManager::Create().Loader->Cache.erase("Panels/DecorRewardAlarm");
    engine::Resources::Clear();
    {
        // Keeps the data's templates from standing in for the missing art. It lasts to the end of
        // this block, so the next tick can spawn again.
        const windowstest::NoWindowTemplates noTemplates;
        Later(1);
        EXPECT_EQ(Bubbles(BAKERY_ID), 0U);
    }

    AddDecorBubbleArt();
    Later(1);
    EXPECT_EQ(Bubbles(BAKERY_ID), 1U);
    // The tap goes to the object and not to its bubble, and it takes the due reward all the same.
    EXPECT_TRUE(decor.OnClick());
    EXPECT_EQ(Windows->Offers, 1);
}

TEST_F(MapObjectAlarmTest, AFriendsDecorationGetsItsRewardComponentButNoBubbleAndATapDoesNothing)
{
    AddDecorBubbleArt();
    DecorRewardWindows::Use(Windows);
    auto friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
    // The reward must be on the friend's map before the factory runs, as its presence there is
    // what makes the factory attach the component. Id 70 matches the model below.
    GiveDecorReward(*friendsFarm, 70, 0);
    // The model gets a plain pointer to the farm, so friendsFarm has to stay in scope while the
    // decoration is used.
    auto model = std::make_shared<UserMapObject>(70, EntityOf(200), friendsFarm.get());
    model->SetPosition({34, 60});
    MapObject* decoration = Game::Map()->Factory->Create(model);
    ASSERT_NE(decoration, nullptr);
    auto* decor = decoration->GetMapComponent<MapObjectDecorRewardComponent>();
    ASSERT_NE(decor, nullptr) << "the factory attaches it for a reward on the map";
    decor->UpdateAfterContent();
    // The reward is due, and the art and windows are set, so the missing bubble comes from the
    // farm being a friend's.
    Later(1);

    EXPECT_TRUE(DecorBubbles(*decoration).empty());
    EXPECT_FALSE(decor->OnClick());
    EXPECT_EQ(Windows->Offers, 0);
    EXPECT_TRUE(Panels->Panels->empty());
}

} // namespace
