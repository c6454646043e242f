// The party guests on the party map: arriving against rebuilt guests and where
// an arrival stands without an entrance; the last task's scene and the
// leaving, also without an exit; the main guest sent away by the stage
// change; scripts; and the wish bubbles, their taps and the emotions.

#include "game/Map/IslandSceneFixture.h"
#include "game/UI/HUD/PartyStarBar.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapParty.h"
#include "Map/MapObjects/MapObjectPartyGuest.h"
#include "Static/Entities/Entity.h"
#include "UI/DropController.h"
#include "UI/Floating/Party/GuestBubbleBig.h"
#include "UI/Floating/Party/GuestBubbleSmall.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PartyHUD.h"
#include "UI/HUD/PartyProgressBar.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/UserMapObjectPartyNPCComponent.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/UserData.h"

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Notes that the player tried to complete it.
class TriedTask : public GuestTask {
public:
    // Counting instead of completing keeps the task open, and the clothes test relies on that:
    // only an open task brings the small bubble back after the big one closes.
    void TryComplete() override { ++Tries; }
    int Tries = 0;
};

// The counters Emotions and Stars are filled by the art itself. Each registered template has a
// builder that runs once per instance, so a count says how many icons or stars were really made.
// Loading the map empties the art cache, so a test calls LoadPartyMap first and registers further
// art after it.
class MapObjectPartyGuestTest : public test::IslandSceneFixture {
protected:
    MapObjectPartyGuestTest()
    {
        // The loader is shared by the whole program, so it is made only when none is there. The
        // destructor drops it again, because cached builders capture this fixture and must not be
        // run after it is gone.
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        Party_ = std::make_shared<UserStoryOfferParty>(5);
        Party_->Type = "party";
        Game::User->Offers->All.push_back(Party_);
    }
    ~MapObjectPartyGuestTest() override
    {
        Game::HUD = {};
        AssetsManager::Create().Loader.reset();
    }

    // The HUD's party panel with its star bar, and the layer the stars fly over.
    PartyProgressBar& InstallStarBar()
    {
        PartyProgressBar& bar = test::InstallPartyStarBar();
        // Star art is registered here and nowhere else. A test that wants the bar without flying
        // stars calls test::InstallPartyStarBar directly.
        AddArt(MapObjectPartyGuest::STAR_ASSET, [this](engine::GameObject&) { ++Stars; });
        return bar;
    }

    // The party map, with the bubbles' and emotions' art, and the entrance and exit when asked.
    void LoadPartyMap(bool withEnter = false, bool withExit = false)
    {
        // An ASSERT in a helper leaves only the helper. If the load fails, the test body still
        // goes on, without the art and the markers.
        ASSERT_TRUE(Load(Party(), MapKind::MapParty));
        AddArt("Panels/PartyGuestBubbleSmall", [](engine::GameObject& root) { root.AddComponent<GuestBubbleSmall>(); });
        AddArt("Panels/PartyGuestBubbleBig", [](engine::GameObject& root) { root.AddComponent<GuestBubbleBig>(); });
        // One icon built adds one to its face's count. A single emotion is shown with five icons,
        // so it reads as 5, and two guests showing the same face would read as 10.
        for (int i = 0; i <= 4; ++i) {
            const std::string asset = "em_" + std::to_string(i);
            AddArt("Entities/party/" + asset, [this, asset](engine::GameObject&) { ++Emotions[asset]; });
        }
        if (withEnter) {
            Marker(MapObjectPartyGuest::ENTER_OBJECT, {4, 5});
        }
        if (withExit) {
            Marker(MapObjectPartyGuest::EXIT_OBJECT, {16, 10});
        }
    }
    static void AddArt(const std::string& path, engine::Template::Builder builder)
    {
        // Registering a path a second time replaces the earlier art instead of being ignored.
        AssetsManager::Create().Loader->Cache.insert_or_assign(
            path, engine::Asset::Of(std::make_shared<const engine::Template>(path, std::move(builder))));
    }
    static void Marker(const char* modelId, IsoCell cell)
    {
        MapBase& map = *Game::Map();
        // A marker is a plain map object that is recognised by the model id of its fake entity, so
        // the id passed in has to be the very constant the guest looks for.
        auto& marker = map.CreateIsoObject<MapObject>({1, 1});
        auto model = std::make_shared<UserMapObject>(900, Entity::GetFake(modelId), &map.UserMap());
        model->SetPosition({cell.x, cell.y});
        marker.UpdateByUserMapObject(model, true, false);
        map.AddChild(marker);
    }

    // The default argument is evaluated at each call, so guests never share a task by accident.
    // Passing null makes a guest without tasks. The script id starts at -1, which binds no script;
    // a test that wants one sets it before Spawn.
    std::shared_ptr<PartyGuest> Guest(int id, std::shared_ptr<GuestTask> task = std::make_shared<GuestTask>())
    {
        auto guest = std::make_shared<PartyGuest>();
        guest->Id = id;
        guest->Party = Party_.get();
        guest->ModelId = "guest_" + std::to_string(id);
        guest->ScriptId = -1;
        if (task != nullptr) {
            // The type is overwritten even for a task that the caller brought along, so another
            // type has to be set after this call.
            task->Type = GuestTask::Food;
            guest->SubTasks.push_back(task);
            task->Init(guest.get());
        }
        Party_->AllGuests.push_back(guest);
        return guest;
    }
    static MapObjectPartyGuest& Spawn(std::shared_ptr<PartyGuest> guest, bool isFirstInit)
    {
        auto& shown = Game::Map()->CreateIsoObject<MapObjectPartyGuest>({1, 1});
        // Init comes before AddChild, so the guest already has its data when it joins the map.
        // With isFirstInit true it arrives: it starts invisible and waits long for its bubble.
        // With false it is rebuilt: visible at once, with its bubble after a second.
        shown.Init(std::move(guest), isFirstInit);
        Game::Map()->AddChild(shown);
        return shown;
    }
    static MapObjectPartyGuestBubbleComponent& Bubble(const MapObjectPartyGuest& guest) { return *guest.BubbleComp(); }
    static void TapSmall(const MapObjectPartyGuest& guest)
    {
        ASSERT_TRUE(Bubble(guest).SmallBubble().IsAlive());
        Bubble(guest).SmallBubble()->GetComponent<GuestBubbleSmall>()->Click();
    }
    // The cast drops the fraction of a frame and the added one makes up for it, so slightly more
    // than the asked time passes, never a frame less. Upper limits can be checked exactly, while
    // lower ones need a margin.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

    std::shared_ptr<UserStoryOfferParty> Party_;
    std::map<std::string, int> Emotions;
    int Stars = 0;
};

TEST_F(MapObjectPartyGuestTest, ARebuiltGuestShowsItsWishAfterASecondAnArrivingOneFadesInAtTheEntranceAndWaits)
{
    LoadPartyMap(true);
    auto& rebuilt = Spawn(Guest(1), false);
    EXPECT_EQ(rebuilt.Alpha(), 1.0f);
    // The two waits enclose the one second mark: nothing at 0.9 s, the bubble by 1.1 s.
    Seconds(0.9f);
    EXPECT_FALSE(Bubble(rebuilt).HasBubble());
    Seconds(0.2f);
    EXPECT_TRUE(Bubble(rebuilt).HasBubble()) << "a second after its content";

    auto& arriving = Spawn(Guest(2), true);
    EXPECT_EQ(arriving.Alpha(), 0.0f);
    EXPECT_EQ(arriving.Position(), (IsoCell{4, 5})) << "on the entrance";
    Seconds(0.6f);
    EXPECT_EQ(arriving.Alpha(), 1.0f);
    // Together with the 0.6 s of the fade this makes 6.8 s, just short of the earliest moment. The
    // next 5.2 s bring it to 12 s, the latest one, so the check holds wherever in that range the
    // delay falls.
    Seconds(6.2f);
    EXPECT_FALSE(Bubble(arriving).HasBubble()) << "no sooner than 7 s";
    Seconds(5.2f);
    EXPECT_TRUE(Bubble(arriving).HasBubble()) << "no later than 12 s";
}

TEST_F(MapObjectPartyGuestTest, WithoutAnEntranceAnArrivalStandsOnTheStartCellElseOnTheCentre)
{
    LoadPartyMap();
    EXPECT_EQ(Spawn(Guest(1), true).Position(), START);
    // Without this component there is no start cell to fall back on, which leaves the centre. Of
    // the two middle cells, 9 and 10, the lower one is expected.
    Party().DestroyComponent<UserMapLocationStatic>();
    EXPECT_EQ(Spawn(Guest(2), true).Position(), (IsoCell{9, 9})) << "the centre of the 20 x 20 ground";
}

TEST_F(MapObjectPartyGuestTest, TheLastTaskTakesTheBubbleShowsTheHappyFaceAndTheGuestWalksOut)
{
    LoadPartyMap(false, true);
    PartyProgressBar& bar = InstallStarBar();
    auto guest = Guest(1);
    guest->ActiveTask()->Stars = 3;
    auto& shown = Spawn(guest, false);
    // The guest is destroyed at the end of its walk, so its end is read through the handle; the
    // reference must not be used by then.
    const engine::Handle<MapObjectPartyGuest> handle(&shown);
    Seconds(1.2f);
    ASSERT_TRUE(Bubble(shown).HasBubble());

    // The task is held before it is completed, so the event carries this very task whatever
    // ActiveTask returns afterwards.
    const auto last = guest->ActiveTask();
    last->SetCompleted();
    EventController::TriggerEvent(PartyEvents::TaskCompleted(last, true));
    // No frame runs between the event and these checks: the bubble and the guest's data have to go
    // within the event's own call.
    EXPECT_FALSE(Bubble(shown).HasBubble()) << "at once";
    EXPECT_EQ(shown.PartyGuest, nullptr);
    Seconds(1.1f);
    EXPECT_EQ(Stars, 3) << "one star per star of the task, once the camera is there";
    // All three stars exist by now but none has landed. This is what tells counting on landing
    // from counting on start.
    EXPECT_EQ(bar.lastCount, 0) << "counted as they land, not as they start";
    Seconds(3.0f);
    EXPECT_EQ(Emotions["em_4"], 5) << "the happiest face, five icons";
    EXPECT_EQ(bar.lastCount, 3);
    EXPECT_EQ(bar.count->GetText(), "3/0") << "the stars over the pass's next threshold, none without rows";
    Seconds(20.0f);
    EXPECT_FALSE(handle.IsAlive()) << "walked out and went";
}

// Without the star's art nothing flies, but the bar still counts what the task gave.
TEST_F(MapObjectPartyGuestTest, WithoutTheStarsArtTheBarStillCountsTheTasksStars)
{
    LoadPartyMap(false, true);
    PartyProgressBar& bar = test::InstallPartyStarBar();
    auto guest = Guest(1);
    guest->ActiveTask()->Stars = 2;
    auto& shown = Spawn(guest, false);
    Seconds(1.2f);
    const auto last = guest->ActiveTask();
    last->SetCompleted();
    EventController::TriggerEvent(PartyEvents::TaskCompleted(last, true));
    Seconds(1.1f);
    // The bar is already full at 1.1 s, a moment at which it still reads 0 when stars fly, because
    // there is no flight to wait for.
    EXPECT_EQ(bar.lastCount, 2);
    EXPECT_EQ(shown.PartyGuest, nullptr);
}

TEST_F(MapObjectPartyGuestTest, AGuestWithoutAWayOutFadesWhereItStandsAndGoes)
{
    LoadPartyMap();
    auto& shown = Spawn(Guest(1), false);
    const engine::Handle<MapObjectPartyGuest> handle(&shown);
    Frames(2);
    const IsoCell cell = shown.Position();
    shown.PlayEndAnimation();
    // The fade is caught halfway: partly transparent at 0.3 s and gone by 0.6 s, with the cell
    // unchanged in between.
    Seconds(0.3f);
    EXPECT_LT(shown.Alpha(), 1.0f);
    EXPECT_EQ(shown.Position(), cell);
    Seconds(0.3f);
    EXPECT_FALSE(handle.IsAlive()) << "no guest without tasks is left on the island";
}

TEST_F(MapObjectPartyGuestTest, LeavingTheMainGuestStageSendsOnlyTheMainGuestWithOpenTasks)
{
    LoadPartyMap(false, true);
    // Three guests cover the condition: a main one with an open task, an ordinary one with an open
    // task, and a main one whose task is done. Only the first meets both halves.
    auto main = Guest(99);
    main->IsMainGuest = true;
    auto done = Guest(98);
    done->IsMainGuest = true;
    done->ActiveTask()->SetCompleted();
    auto& leaving = Spawn(main, false);
    auto& staying = Spawn(Guest(1), false);
    auto& finished = Spawn(done, false);
    Frame();
    // The stage is written first, since the event hands over this same progress object and its
    // listeners read the new stage from it.
    Party_->Progress->Stage = PartyStage::StarsCollect;
    EventController::TriggerEvent(PartyEvents::StageChanged(Party_->Progress));
    EXPECT_EQ(leaving.PartyGuest, nullptr);
    EXPECT_NE(staying.PartyGuest, nullptr);
    EXPECT_NE(finished.PartyGuest, nullptr);
    Seconds(3.0f);
    // Exactly five icons also proves that only one guest was sent away.
    EXPECT_EQ(Emotions["em_0"], 5) << "the saddest face";
}

TEST_F(MapObjectPartyGuestTest, ScriptsFollowTheGuestsIdAndALockedGuestKeepsItsScriptPlay)
{
    LoadPartyMap();
    auto scripted = Guest(1);
    scripted->ScriptId = 7;
    auto& withScript = Spawn(scripted, false);
    auto& without = Spawn(Guest(2), false);
    const auto scriptsOf = [](const MapObjectPartyGuest& guest) {
        return guest.UserMapObject->GetUserMapComponent<UserMapObjectPartyNPCComponent>()->BoundScriptsIds();
    };
    EXPECT_EQ(scriptsOf(withScript), std::vector<int>{7});
    EXPECT_TRUE(scriptsOf(without).empty()) << "a negative id binds nothing";
    EXPECT_EQ(withScript.GetGameObject().Name(), "guest_1 (script: 7)");

    auto* character = without.GetMapComponent<MapObjectPersComponent>();
    // Playing is switched off before the lock, so that the refused switch to true can be seen.
    // Without it the flag might already be true and the check would say nothing.
    without.SetScriptPlay(false);
    without.LockScripts(true);
    without.SetScriptPlay(true);
    EXPECT_FALSE(character->NeedAutoRunScriptsPlay) << "locked";
    without.LockScripts(false);
    without.SetScriptPlay(true);
    EXPECT_TRUE(character->NeedAutoRunScriptsPlay);
}

// A guest still on its way to its first bubble shows it as soon as another's is tapped.
TEST_F(MapObjectPartyGuestTest, ATapOnOneGuestsSmallBubbleGivesAGuestWithoutOneItsOwn)
{
    LoadPartyMap();
    auto& tapped = Spawn(Guest(1), false);
    auto& arriving = Spawn(Guest(2), true);
    // 1.2 s lies after the rebuilt guest's one second and well before the arriving guest's seven,
    // so exactly one of the two has a bubble.
    Seconds(1.2f);
    ASSERT_FALSE(Bubble(arriving).HasBubble()) << "its first bubble comes after 7 s";
    TapSmall(tapped);
    Frame();
    EXPECT_TRUE(Bubble(arriving).HasBubble());
    EXPECT_TRUE(arriving.GetMapComponent<MapObjectPersComponent>()->NeedAutoRunScriptsPlay) << "and walks on";
}

TEST_F(MapObjectPartyGuestTest, ATapOnOneGuestsSmallBubbleReturnsTheOtherFromItsBigOne)
{
    LoadPartyMap();
    auto& a = Spawn(Guest(1), false);
    auto& b = Spawn(Guest(2), false);
    Seconds(1.2f);
    TapSmall(a);
    Frame();
    EXPECT_TRUE(Bubble(a).BigBubble().IsAlive());
    EXPECT_FALSE(Bubble(a).SmallBubble().IsAlive()) << "the small one goes while the big one shows";

    TapSmall(b);
    Frame();
    EXPECT_TRUE(Bubble(b).BigBubble().IsAlive());
    EXPECT_FALSE(Bubble(a).BigBubble().IsAlive());
    EXPECT_TRUE(Bubble(a).SmallBubble().IsAlive()) << "back to walking with its wish";
    EXPECT_FALSE(Bubble(a).IsBig());
}

TEST_F(MapObjectPartyGuestTest, TapsStopAtAGuestWithoutABubbleAndGoOnOverACompletedTask)
{
    LoadPartyMap();
    auto guest = Guest(1);
    auto& shown = Spawn(guest, false);
    EXPECT_FALSE(Bubble(shown).OnClick()) << "no bubble yet";
    Seconds(1.2f);
    // The flag is set directly and no event is sent, so the bubble stays up and the tap itself
    // meets the completed task: it is taken, but no big bubble opens.
    guest->ActiveTask()->IsCompleted = true;
    EXPECT_TRUE(Bubble(shown).OnClick());
    EXPECT_FALSE(Bubble(shown).IsBig());
}

TEST_F(MapObjectPartyGuestTest, EmotionsAreClampedToTheFiveFaces)
{
    LoadPartyMap();
    auto& shown = Spawn(Guest(1), false);
    Frames(2);
    bool sad = false;
    bool happy = false;
    // The values lie outside 0 to 4 on both sides: -3 becomes face 0 and 9 becomes face 4. Both
    // run at once on the same guest, and each must resolve its own promise.
    Bubble(shown).ShowEmotionChange(-3).Then([&sad] { sad = true; });
    Bubble(shown).ShowEmotionChange(9).Then([&happy] { happy = true; });
    Seconds(5.0f);
    EXPECT_EQ(Emotions["em_0"], 5);
    EXPECT_EQ(Emotions["em_4"], 5);
    EXPECT_TRUE(sad && happy) << "resolved once the icons have risen";
}

TEST_F(MapObjectPartyGuestTest, ApplyingAClothesTaskTriesItAndTheClosingBringsTheSmallBubbleBack)
{
    LoadPartyMap();
    auto task = std::make_shared<TriedTask>();
    auto& shown = Spawn(Guest(1, task), false);
    // This comes after Guest, which sets Food, and before the bubble appears at one second, so the
    // wish is shown for clothes.
    task->Type = GuestTask::Clothes;
    Seconds(1.2f);
    TapSmall(shown);
    Frame();
    ASSERT_TRUE(Bubble(shown).BigBubble().IsAlive());
    Bubble(shown).BigBubble()->GetComponent<GuestBubbleBig>()->Apply();
    Seconds(0.3f);
    EXPECT_EQ(task->Tries, 1);
    EXPECT_FALSE(Bubble(shown).BigBubble().IsAlive());
    EXPECT_TRUE(Bubble(shown).SmallBubble().IsAlive()) << "the task is still open: its wish shows again";
}

} // namespace
