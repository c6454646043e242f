// The flower events' hosts on the farm scene: one host for the running event,
// standing beside its building and opening the event on a tap; the flower
// girl's steps on each new cell; the kinds' stages by weeks, the fourth
// kind's chapter under an input lock that a failure releases, and the
// sleigh's flight away.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "game/Localization/FakeLocalizationServices.h"

#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Localization/GameLocalization.h"
#include "Map/MapObjects/Flower2Pers.h"
#include "Map/MapObjects/Flower3Pers.h"
#include "Map/MapObjects/Flower4Pers.h"
#include "Map/MapObjects/Flower5Pers.h"
#include "Map/MapObjects/Flower6Pers.h"
#include "Map/MapObjects/FlowerPers.h"
#include "UI/OffersController.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/Flowers/UserOfferFlowers4.h"
#include "User/Offers/UserOffers.h"

#include "engine/scene/DrawOrder.h"
#include "engine/scene/ShapeRenderer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Notes each window asked for.
class ShownFlowers : public UserOfferFlowers {
public:
    using UserOfferFlowers::UserOfferFlowers;
    // Returns a promise that is already resolved, so whoever asked goes on as if the window had
    // been shown. The list gets one entry per request, which makes its length the number of
    // requests.
    engine::Promise<void> TryToShowWindow(bool queued) override
    {
        Queued.push_back(queued);
        return engine::Promise<void>::Resolved();
    }

    std::vector<bool> Queued;
};

// A building whose every animation fails.
class FailingPlays : public test::PlayRecorder {
public:
    // The base call is made only for its note and its promise is dropped. A failed animation
    // therefore still appears in Played, which tells a test how far a sequence got.
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        PlayRecorder::Play(animation, loop);
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no such animation")));
    }
};

class FlowerPersTest : public test::ServiceSceneFixture {
protected:
    // The offers list and the locker must be there before a test adds an offer or starts a
    // chapter, since AddOffer writes to the one and the last chapter locks the other.
    FlowerPersTest()
    {
        Game::User->Offers = std::make_shared<UserOffers>();
        auto& locker = engine::GameObject::Create("Locker").AddComponent<Locker>();
        Game::Locker = &locker;
    }
    // Only the global pointer is cleared, and that happens before the base fixture's destructor
    // runs.
    ~FlowerPersTest() override { Game::Locker = nullptr; }

    // Ids count up from 600 by the length of the list, so two offers added in a row get 600 and
    // 601. With the default weeks the record is {"week": {}}, an event with no progress.
    std::shared_ptr<ShownFlowers> AddOffer(const std::string& type, const std::string& weeks = "{}")
    {
        auto offer = std::make_shared<ShownFlowers>(600 + static_cast<int>(Game::User->Offers->All.size()));
        offer->Type = type;
        offer->Update(nlohmann::ordered_json::parse(R"({"week": )" + weeks + "}"));
        Game::User->Offers->All.push_back(offer);
        // The offer is listed first, because this event is what makes the farm look for an offer
        // that needs a host. The frames after it give the host time to appear.
        EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
        Frames(3);
        return offer;
    }
    template <class T>
    T& Host()
    {
        // The farm keeps one host whatever its kind, so the cast also checks that the offer
        // brought the kind the test expects.
        auto* host = dynamic_cast<T*>(Home().FlowerPers.Get());
        EXPECT_NE(host, nullptr);
        return *host;
    }
    // Every flower made from here on is counted.
    int& CountSteps()
    {
        // The count goes up whenever this art is made, and the returned reference stays live, so a
        // test can read it again after each walk. Call this before the walk that is to be counted.
        AddArt(std::string(FlowerPers::STEP_PATH) + "offer_fw_pers_flowers", [this](engine::GameObject&) { ++_steps; });
        return _steps;
    }
    // The ratio is cut to a whole number and one frame is added, so the time played is not shorter
    // than asked: a ratio of 7.5 gives 8 frames, and exactly 8 gives 9.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME) + 1); }

private:
    int _steps = 0;
};

TEST_F(FlowerPersTest, TheRunningEventsHostStandsBesideItsBuildingAndATapOpensTheEvent)
{
    auto offer = AddOffer("fw");
    auto& host = Host<FlowerPers>();
    EXPECT_EQ(host.Position(), (IsoCell{33, 81}));
    ASSERT_NE(host.Building(), nullptr) << "its missing art is drawn as a block";
    EXPECT_EQ(host.Building()->Name(), FlowerPers::BUILDING_NAME);
    EXPECT_TRUE(host.Building()->ActiveSelf());
    EXPECT_TRUE(host.IsTouchAvailable());
    // Both stand-ins are blocks, and hers is drawn over the building's, not hidden behind it.
    std::optional<engine::DrawOrder> herOrder;
    // Both stay empty until the walk meets the object, so a block that is missing from the drawing
    // shows up as a missing value and not as a wrong order.
    std::optional<engine::DrawOrder> buildingOrder;
    // Each block's own layer and order are joined to those of the groups around it, so the two
    // results can be compared even if the objects sit under different parents.
    engine::DrawOrder::Walk([&](engine::GameObject& object, const engine::DrawOrder& groups, int position) {
        const auto* block = object.GetComponent<engine::ShapeRenderer>();
        if (block != nullptr && (&object == &host.GetGameObject() || &object == host.Building())) {
            (&object == host.Building() ? buildingOrder : herOrder) =
                groups.Then(block->SortingLayerName(), block->SortingOrder(), object, position);
        }
    });
    // Needed before the next check, which dereferences both values.
    ASSERT_TRUE(herOrder.has_value() && buildingOrder.has_value());
    EXPECT_TRUE(buildingOrder->IsBefore(*herOrder)) << "the building stands behind her";

    host.OnClick();
    // Comparing the whole list also proves that one tap asks for the window just once.
    EXPECT_EQ(offer->Queued, std::vector<bool>{true}) << "the event's window, queued";
}

TEST_F(FlowerPersTest, TheBlockStandingInForTheBuildingIsNamedInThePlayersLanguage)
{
    FakeLocalizationServices services;
    GameLocalization::Texts texts{{"object_offer_fw_gazebo", "Gazebo"}};
    // Set up before the offer is added, so the block already finds its text when the host is made.
    Game::Localization = std::make_shared<GameLocalization>(services);
    Game::Localization->Load(&texts);
    AddOffer("fw");
    FlowerPers& host = Host<FlowerPers>();
    engine::GameObject* building = host.Building();
    ASSERT_NE(building, nullptr);
    const auto* block = building->GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->Label, "Gazebo") << "its name, not its key";

    // Changing the map does not touch the label by itself. The texts are loaded again and the host
    // is told of the new locale, and the same block component is then read once more, so the label
    // must change in place.
    texts["object_offer_fw_gazebo"] = "Caramanch\u00e3o";
    Game::Localization->Load(&texts);
    host.OnChangeLocale();
    EXPECT_EQ(block->Label, "Caramanch\u00e3o") << "a new language names it again";
    // The localization was built on the local services object, so the global pointer is released
    // before that object goes out of scope.
    Game::Localization.reset();
}

TEST_F(FlowerPersTest, OneHostForTwoEventsAndItGoesWithItsOffer)
{
    auto first = AddOffer("fw");
    // A handle and not a reference, because the test later asks whether this host is still alive.
    const engine::Handle<FlowerPers> host = Home().FlowerPers;
    AddOffer("fw2");
    EXPECT_EQ(Home().FlowerPers, host) << "a second event makes no second host";
    const std::vector<MapObject*> objects = Game::Map()->MapObjects();
    // The cast accepts the later kinds too, as they derive from FlowerPers, so a second host of
    // the fw2 kind would also be counted.
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(), [](MapObject* object) { return dynamic_cast<FlowerPers*>(object) != nullptr; }), 1);

    // Removes the fw offer, the one the present host came for, and leaves fw2 listed. The update
    // event then has to take the old host away and bring one for the remaining offer.
    Game::User->Offers->All.erase(Game::User->Offers->All.begin());
    EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
    Frames(2);
    EXPECT_FALSE(host.IsAlive());
    EXPECT_NE(dynamic_cast<FlowerPers*>(Home().FlowerPers.Get()), nullptr) << "the other event's host comes";
}

TEST_F(FlowerPersTest, AFlowerEventsIconThatComesOrGoesBringsOrTakesItsHost)
{
    auto offer = std::make_shared<ShownFlowers>(600);
    offer->Type = "fw";
    offer->Update(nlohmann::ordered_json::parse(R"({"week": {}})"));
    // Listed without the update event AddOffer sends, so the host can only come from the icon
    // event below.
    Game::User->Offers->All.push_back(offer);

    OffersController::OfferAddEvent.Invoke(offer.get());
    Frames(3);
    const engine::Handle<FlowerPers> host = Home().FlowerPers;
    ASSERT_NE(host.Get(), nullptr);
    OffersController::OfferAddEvent.Invoke(offer.get());
    EXPECT_EQ(Home().FlowerPers, host) << "an icon added again makes no second host";

    // The offer is still in the list at this point, so the icon's going is enough to take the host
    // away.
    OffersController::OfferRemoveEvent.Invoke(offer.get());
    Frames(2);
    EXPECT_FALSE(host.IsAlive());
    EXPECT_EQ(Home().FlowerPers.Get(), nullptr);
}

TEST_F(FlowerPersTest, TheFlowerGirlLeavesAFlowerOnEachNewCellOfHerWalksInAndOut)
{
    AddOffer("fw");
    // Registered before the walk starts, so every flower of the way in is counted.
    int& steps = CountSteps();
    auto& host = Host<FlowerPers>();
    int updates = 0;
    bool arrived = false;
    host.StartTutorAnim([&updates] { ++updates; }).Then([&arrived] { arrived = true; });
    // She is put on the starting cell at once, before any frame has run, and takes no taps until
    // she arrives.
    EXPECT_EQ(host.Position(), (IsoCell{38, 81}));
    EXPECT_FALSE(host.IsTouchAvailable());
    Seconds(5.0f);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(host.Position(), (IsoCell{33, 81}));
    // The walk crosses 38 - 33 = 5 cell borders, and each gives one flower.
    EXPECT_EQ(steps, 5) << "one a cell from (38, 81) to (33, 81)";
    EXPECT_GT(updates, 0) << "the tutorial's camera followed her";
    EXPECT_TRUE(host.IsTouchAvailable());

    // Kept for comparison after the walk out, when the number must not have grown.
    const int walkedIn = updates;
    Seconds(2.0f);
    EXPECT_EQ(steps, 5) << "standing still makes none";
    // Taken while she is alive. The end animation removes her, so after it only the handle may be
    // asked, not the reference.
    const engine::Handle<FlowerPers> handle(&host);
    host.PlayEndAnim();
    Seconds(5.0f);
    EXPECT_EQ(steps, 10) << "her walk back leaves flowers too";
    EXPECT_EQ(updates, walkedIn) << "the camera callback ended with the walk in";
    EXPECT_FALSE(handle.IsAlive()) << "the first event's host leaves the farm";
}

TEST_F(FlowerPersTest, TheThirdAndFourthKindsShowTheirStageByWeeks)
{
    // One set of weeks is read by both kinds. HostShown concerns the third kind's figure alone; of
    // the fourth kind only the stage is checked.
    struct Case {
        const char* Name;
        std::string Weeks;
        const char* ThirdStage;
        bool HostShown;
        const char* FourthStage;
    };
    // Every day of the week with the same record (an edition of four days ignores the fifth).
    const auto weekOf = [](const std::string& first, const std::string& day) {
        // Builds days 1 to 5, where day 1 may differ from the rest: weekOf(A, B) gives {"task":
        // {"1": A, "2": B, "3": B, "4": B, "5": B}}.
        std::string days;
        for (int id = 1; id <= 5; ++id) {
            days += (id > 1 ? ", \"" : "\"") + std::to_string(id) + "\": " + (id == 1 ? first : day);
        }
        return R"({"task": {)" + days + "}}";
    };
    const auto week = [&weekOf](const std::string& day) { return weekOf(day, day); };
    const std::string done = week(R"({"end": 1})");
    // A week in progress stays on st_1. With one week done and the second waiting for its rewards
    // the stage is st_2, even if the first day's reward is taken. Five finished weeks still give
    // st_4, so the stage does not simply follow the number of weeks.
    const Case cases[] = {
        {"no week done or waiting", R"({"1": )" + week(R"({"cnt": 2})") + "}", "st_1", true, "st_1"},
        {"the second week waits for its rewards", R"({"1": )" + done + R"(, "2": )" + week(R"({"cnt": 1, "prg": 1})") + "}",
            "st_2", false, "st_2"},
        {"the second week waits for its rewards, its first day's taken",
            R"({"1": )" + done + R"(, "2": )" + weekOf(R"({"end": 1, "cnt": 1, "prg": 1})", R"({"cnt": 1, "prg": 1})") + "}",
            "st_2", false, "st_2"},
        {"five weeks done",
            R"({"1": )" + done + R"(, "2": )" + done + R"(, "3": )" + done + R"(, "4": )" + done + R"(, "5": )" + done + "}",
            "st_4", false, "st_4"},
    };
    AddArt("Offers/Flowers3/object_island_fs1_pers_miss_farm", [](engine::GameObject&) {});
    for (const Case& c : cases) {
        // Each case must see only its own two offers, or the weeks of the case before would still
        // be listed.
        Game::User->Offers->All.clear();
        auto third = std::make_shared<UserOfferFlowers>(1);
        third->Type = "fw3";
        // Declared by the base type so that both pointers have the same type, which the braced
        // list in the loop below needs.
        std::shared_ptr<UserOfferFlowers> fourth = std::make_shared<UserOfferFlowers4>(2);
        fourth->Type = "fw4";
        for (const auto& offer : {third, fourth}) {
            offer->Update(nlohmann::ordered_json::parse(std::string(R"({"week": )") + c.Weeks + "}"));
            Game::User->Offers->All.push_back(offer);
        }
        // Created directly and not through the update event, so both kinds can be tried on the
        // same weeks without the farm choosing one host.
        auto& host = Game::Map()->CreateIsoObject<Flower3Pers>({1, 1});
        Game::Map()->AddChild(host);
        Frames(3);
        test::PlayRecorder& plays = RecordPlays(host);
        EXPECT_EQ(host.BuildingIdleAnim(), c.ThirdStage) << c.Name;
        ASSERT_NE(host.Content(), nullptr);
        EXPECT_EQ(host.Content()->ActiveSelf(), c.HostShown) << c.Name;
        // A hidden host must not play anything, so the expected list is empty for it.
        EXPECT_EQ(plays.Played, c.HostShown ? std::vector<std::string>{"idle_1"} : std::vector<std::string>{}) << c.Name;
        host.RemoveFromParent();

        // Never added to the map: the stage is worked out from the offer's weeks, so it can be
        // read without a scene.
        auto& date = Game::Map()->CreateIsoObject<Flower4Pers>({1, 1});
        EXPECT_EQ(date.BuildingIdleAnim(), c.FourthStage) << c.Name;
        date.RemoveFromParent();
        Frame();
    }
}

TEST_F(FlowerPersTest, ALaterEditionsHostStaysWithItsStageOnceItsOfferHasRunOut)
{
    auto fourth = std::make_shared<UserOfferFlowers4>(2);
    fourth->Type = "fw4";
    const std::string done = R"({"task": {"1": {"end": 1}, "2": {"end": 1}, "3": {"end": 1}, "4": {"end": 1}}})";
    // Three weeks with all four of their days ended, which is what leads to st_4 at the end of the
    // test.
    fourth->Update(nlohmann::ordered_json::parse(R"({"week": {"1": )" + done + R"(, "2": )" + done + R"(, "3": )" + done + "}}"));
    Game::User->Offers->All.push_back(fourth);
    EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
    Frames(3);
    const engine::Handle<Flower4Pers> host(&Host<Flower4Pers>());

    // Marks the offer as run out but leaves it in the list, unlike an erase. The second update
    // event is the moment at which the host could be lost.
    fourth->SetRemoved();
    EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
    Frames(3);
    ASSERT_TRUE(host) << "listed still, its offer keeps its host";
    EXPECT_EQ(host->Offer(), fourth);
    EXPECT_EQ(host->BuildingIdleAnim(), "st_4") << "three weeks done";
}

TEST_F(FlowerPersTest, OnlyTheSleighMayStandWhereAnotherObjectStands)
{
    auto& other = Game::Map()->CreateIsoObject<MapObject>({1, 1});
    other.SetPosition({30, 80}, true, false);
    Game::Map()->AddChild(other);
    // Neither she nor the sleigh is added to the map. CanAddChild is only asked about them, so the
    // two cannot get in each other's way.
    auto& girl = Game::Map()->CreateIsoObject<FlowerPers>({1, 1});
    auto& sleigh = Game::Map()->CreateIsoObject<Flower6Pers>({1, 1});
    EXPECT_FALSE(Game::Map()->CanAddChild(girl, other.Position()));
    EXPECT_TRUE(Game::Map()->CanAddChild(sleigh, other.Position())) << "it flies over";
    // Shows that the refusal above came from the occupied cell and not from the girl herself.
    EXPECT_TRUE(Game::Map()->CanAddChild(girl, {30, 81})) << "a free cell takes either";
}

TEST_F(FlowerPersTest, TheLastChapterPlaysUnderALockThatAFailedAnimationReleases)
{
    auto& date = Game::Map()->CreateIsoObject<Flower4Pers>({1, 1});
    Game::Map()->AddChild(date);
    Frames(3);
    ASSERT_NE(date.Building(), nullptr);
    // Added once the building exists and then set as the host's animation, so the chapter's plays
    // go through the failing recorder.
    auto& plays = date.Building()->AddComponent<FailingPlays>();
    date.BuildingAnimation = &plays;

    bool settled = false;
    // Finally runs on failure as well as on success, so settled tells only that the chapter is
    // over. Catch then takes up the rejection, which is expected here.
    date.PlayAnimByChapter(4).Finally([&settled] { settled = true; }).Catch([](const std::exception_ptr&) {});
    // Checked before any frame has run: the lock is taken within the call itself, so no tap can
    // slip in ahead of it.
    EXPECT_TRUE(Game::Locker->IsLockedByKey("Offers/Flowers4/"));
    Seconds(1.5f);
    EXPECT_TRUE(settled);
    // The step from stage 4 to stage 5 is tried and fails, and the sequence ends there. The note
    // exists because the recorder writes it before rejecting.
    EXPECT_EQ(plays.Played, std::vector<std::string>{"st_4-5"}) << "the idle st_5 never came";
    EXPECT_FALSE(Game::Locker->IsLockedByKey("Offers/Flowers4/"));
    date.RemoveFromParent();
}

TEST_F(FlowerPersTest, TheSleighTakesOffWithoutItsDriverAndFliesOnTo19By80)
{
    auto& sleigh = Game::Map()->CreateIsoObject<Flower6Pers>({1, 1});
    Game::Map()->AddChild(sleigh);
    Frames(3);
    ASSERT_NE(sleigh.Building(), nullptr);
    // A recorder whose plays do not fail, so the takeoff can lead on to the flight.
    auto& plays = sleigh.Building()->AddComponent<test::PlayRecorder>();
    sleigh.BuildingAnimation = &plays;
    AddArt("Offers/Flowers6_NY/object_island_ny21_santa_stay", [](engine::GameObject&) {});

    bool ended = false;
    sleigh.PlayEndAnim().Then([&ended] { ended = true; });
    Seconds(1.5f);
    // Looked at in mid-flight, before the promise is awaited: taps are off and the sleigh is drawn
    // with its flying order.
    EXPECT_FALSE(sleigh.IsTouchAvailable());
    EXPECT_EQ(sleigh.SortingOrder(), Flower6Pers::FLYING_SORTING_ORDER);
    Seconds(6.0f);
    ASSERT_TRUE(ended);
    EXPECT_EQ(sleigh.Position(), Flower6Pers::PersExitPosition);
    // The exact list shows that the flight follows the takeoff and that its loop is asked for only
    // once.
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"takeoff", "fly loop"}));
    sleigh.RemoveFromParent();
}

} // namespace

// A piece without its art stands in as a block named by its model id's text:
// without one the map showed the id itself ("object_offer_fw_gazebo").
TEST(FlowerPersNamesTest, EveryHostsFigureBuildingAndFlowersHaveTheirSampleText)
{
    // A missing file makes the parse below throw, which fails the test before any name is looked
    // up.
    std::ifstream file(std::string(FARM_SOURCE_DIR) + "/data/sample/static/lang_main_en.json");
    const nlohmann::json texts = nlohmann::json::parse(file);
    // The hosts are bare objects without a map or an offer, since only their asset names are asked
    // for, through the base type.
    const auto named = [&texts](const FlowerPers& host) {
        for (const std::string& name : {host.PersAssetName(), host.BuildingAssetName(), host.StepAssetName()}) {
            // A kind that has no such piece returns an empty name and passes. Any other name must
            // be a key in the texts, and the message gives the kind and the name that is missing.
            EXPECT_TRUE(name.empty() || texts.contains(name)) << host.OfferType() << ": " << name;
        }
    };
    named(FlowerPers());
    named(Flower2Pers());
    named(Flower3Pers());
    named(Flower4Pers());
    named(Flower5Pers());
    named(Flower6Pers());
}
