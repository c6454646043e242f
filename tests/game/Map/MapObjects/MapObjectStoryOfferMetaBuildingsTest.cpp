// The meta events' buildings on the farm scene: the running offer's building
// on the story offer plot, the workshop's single tutorial hand (a failed one
// lets a later one come), its timed and tapped closing, the balloon outside
// the tile matrix, and the sport camp's watchers told of a tap before the
// event's window opens.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/MapEvents.h"
#include "Map/MapHome.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshopBaloon.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOffer.h"
#include "User/Offers/UserStoryOfferMeta1.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Notes each window asked for, and how many watchers had been told by then.
class WatchedOffer : public UserStoryOffer {
public:
    // Shows nothing and answers with a finished promise, so a caller that waits for the window can
    // go on at once.
    engine::Promise<void> TryToShowWindow(bool queued) override
    {
        Queued.push_back(queued);
        return engine::Promise<void>::Resolved();
    }

    // One entry for each window asked for, so its size also tells how many were asked for up to a
    // given moment; the sport camp test relies on that.
    std::vector<bool> Queued;
};

// There are two ways to a building. Building<T>() makes it directly and gives it the shared Offer,
// for tests of taps and hands. AddPlot() and Run() go through the user's offers and their update
// event, for the test of how the plot changes its building.
class MapObjectStoryOfferMetaBuildingsTest : public test::ServiceSceneFixture {
protected:
    // The timed waits run on the fixture's routines.
    MapObjectStoryOfferMetaBuildingsTest()
    {
        // The container is global and points into this fixture, so the destructor has to set it
        // back to null before the runner goes. A destructor's body runs before the members are
        // destroyed, which gives that order.
        Utils::setMainContainer(&_routines);
        EventController::AddListener(Created());
    }
    ~MapObjectStoryOfferMetaBuildingsTest() override
    {
        // Created() builds a new delegate on each call; what this one shares with the delegate
        // added in the constructor is its owner, this.
        EventController::RemoveListener(Created());
        Utils::setMainContainer(nullptr);
    }
    EventController::EventDelegate<MapEvents::StoryOfferObjectCreated> Created()
    {
        return {this, [this](const MapEvents::StoryOfferObjectCreated& e) { CreatedObjects.push_back(e.MapObject); }};
    }

    template <class T>
    T& Building(const char* modelId)
    {
        auto& building = Game::Map()->CreateIsoObject<T>({1, 1});
        auto model = std::make_shared<UserMapObject>(71, Entity::GetFake(modelId), &Game::Map()->UserMap());
        // The model gets its cell before it is handed to the building on the next line, so the
        // building is updated from a model that already has its place.
        model->SetPosition({26, 66});
        building.UpdateByUserMapObject(model, true, false);
        Game::Map()->AddChild(building);
        building.SetOffer(Offer);
        // Two frames let the work started by adding the building and setting its offer go on
        // before a test touches it.
        Frames(2);
        return building;
    }
    // The farm's story offer plot, shown by the factory's placeholder.
    static void AddPlot()
    {
        // The cell {20, 60} matters: the first test expects the offer's building to stand exactly
        // there after it replaces the placeholder.
        auto plot = std::make_shared<UserMapObject>(72, Entity::GetFake("story_offer_object"), &Game::Map()->UserMap());
        plot->SetPosition({20, 60});
        MapObject* placeholder = Game::Map()->Factory->Create(plot);
        // A failed ASSERT leaves only this helper, not the test that called it; the failure is
        // still reported.
        ASSERT_NE(placeholder, nullptr);
        Game::Map()->AddChild(*placeholder);
    }
    // Replaces the whole list, so an offer from an earlier call is no longer running. The list
    // alone changes nothing on the map; the event makes the scene look at it.
    static void Run(const std::shared_ptr<UserOffer>& offer)
    {
        Game::User->Offers->All = {offer};
        EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
    }
    // The cast to a reference throws if the map is not the home map. The plot may hold the
    // placeholder, which is known by its null Offer.
    static MapObjectStoryOffer* Plot() { return dynamic_cast<MapHome&>(*Game::Map()).GetStoryOfferMapObject(); }
    // Answers the request with the given index. at() throws when the building never asked for that
    // hand, so a wrong index ends the test instead of passing unseen.
    void ArriveHand(std::size_t index, engine::GameObject& hand)
    {
        Features->Hands.at(index).Resolve(engine::Handle<engine::GameObject>(&hand));
    }

    std::shared_ptr<WatchedOffer> Offer = std::make_shared<WatchedOffer>();
    // Addresses kept for comparison only. A later offer replaces the building, so an entry may
    // outlive its object and must not be followed.
    std::vector<const MapObject*> CreatedObjects;

private:
    // Members are built before the constructor's body runs, so the runner exists by the time its
    // address is handed to Utils.
    engine::RoutineRunner _routines{_application};
};

TEST_F(MapObjectStoryOfferMetaBuildingsTest, TheRunningOfferPutsItsBuildingOnThePlotAndItsEndBringsThePlaceholderBack)
{
    if (Game::User->Offers == nullptr) {
        Game::User->Offers = std::make_shared<UserOffers>();
    }
    // Fresh settings have no record of the opening tutorial, which is why the workshop is expected
    // at alpha 0 further down.
    Game::User->Settings = std::make_shared<UserSettings>();
    AddPlot();

    auto meta1 = std::make_shared<UserStoryOfferMeta1>(601);
    Run(meta1);
    auto* workshop = dynamic_cast<MapObjectStoryOfferWorkshop*>(Plot());
    ASSERT_NE(workshop, nullptr);
    EXPECT_EQ(workshop->Offer, meta1);
    EXPECT_EQ(workshop->Position(), (IsoCell{20, 60})) << "on the plot's cell";
    EXPECT_EQ(workshop->Alpha(), 0.0f) << "unseen while its opening tutorial is due";
    // Just the workshop: the placeholder put there by AddPlot() came straight from the factory and
    // raised no event.
    EXPECT_EQ(CreatedObjects, std::vector<const MapObject*>{workshop});
    // The event comes again with the same offer. The building must be kept and not made anew, or a
    // tap or an animation in progress would be lost with it.
    Run(meta1);
    EXPECT_EQ(Plot(), workshop) << "the same offer keeps its building";

    Run(std::make_shared<UserStoryOfferTortoise>(602));
    EXPECT_NE(dynamic_cast<MapObjectStoryOfferSportCamp*>(Plot()), nullptr);

    Game::User->Offers->All.clear();
    EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
    ASSERT_NE(Plot(), nullptr);
    EXPECT_EQ(Plot()->Offer, nullptr) << "the placeholder is back";
    // Three in all: the workshop, the sport camp and the placeholder that came back. The repeated
    // run of the first offer added none.
    EXPECT_EQ(CreatedObjects.size(), 3u);
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, TheWorkshopMakesOneHandAtATimeAndATimedOneClosesItself)
{
    auto& workshop = Building<MapObjectStoryOfferWorkshop>(MapObjectStoryOfferWorkshop::MODEL_ID);
    // The first ask is still waiting for its hand when the second comes, so the second must be
    // dropped by the loading flag, as there is no hand yet to see.
    workshop.CreateTutorHand(1.0f);
    workshop.CreateTutorHand();
    ASSERT_EQ(Features->Hands.size(), 1u) << "the second ask came while the first was on its way";

    auto& hand = engine::GameObject::Create("TutorHand");
    ArriveHand(0, hand);
    EXPECT_EQ(workshop.tutorHand.Get(), &hand);
    EXPECT_FALSE(workshop.tutorHandLoading);
    // Now the loading flag is down again and it is the living hand that stops another request.
    workshop.CreateTutorHand();
    EXPECT_EQ(Features->Hands.size(), 1u) << "a hand is shown";
    // The 75 frames have to span more than the 1.0 second of the first ask. The asks without a
    // time that came in between must not have cancelled that wait.
    Frames(75);
    EXPECT_FALSE(workshop.tutorHand.IsAlive()) << "closed after its second";
    workshop.RemoveFromParent();
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, AFailedHandLetsTheNextAskMakeOne)
{
    auto& workshop = Building<MapObjectStoryOfferWorkshop>(MapObjectStoryOfferWorkshop::MODEL_ID);
    workshop.CreateTutorHand();
    // A failure has to lower the loading flag just as a success does. If it stayed up, later asks
    // would be dropped and the workshop could get no hand again.
    Features->Hands.at(0).Reject(std::make_exception_ptr(std::runtime_error("no hand")));
    EXPECT_FALSE(workshop.tutorHandLoading);
    workshop.CreateTutorHand();
    EXPECT_EQ(Features->Hands.size(), 2u);
    workshop.RemoveFromParent();
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, ATapOnTheWorkshopOpensTheEventAndTakesTheHandAway)
{
    auto& workshop = Building<MapObjectStoryOfferWorkshop>(MapObjectStoryOfferWorkshop::MODEL_ID);
    // Thirty seconds is far more than the one frame that follows the tap, so a hand that is gone
    // by then was taken away by the tap and not by its timer.
    workshop.CreateTutorHand(30.0f);
    auto& hand = engine::GameObject::Create("TutorHand");
    ArriveHand(0, hand);
    workshop.OnClick();
    Frame();
    EXPECT_FALSE(workshop.tutorHand.IsAlive());
    EXPECT_EQ(Offer->Queued, std::vector<bool>{true});
    workshop.RemoveFromParent();
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, TheSportCampTellsItsWatchersBeforeTheWindowOpens)
{
    auto& camp = Building<MapObjectStoryOfferSportCamp>(MapObjectStoryOfferSportCamp::MODEL_ID);
    std::vector<std::size_t> windowsAtWatch;
    // Notes how many windows had been asked for when the watcher was called. The expected list {0}
    // says two things: it was called once, and no window had been asked for yet.
    camp.OnClickEvent.Add([&] { windowsAtWatch.push_back(Offer->Queued.size()); });
    camp.OnClick();
    EXPECT_EQ(windowsAtWatch, std::vector<std::size_t>{0});
    EXPECT_EQ(Offer->Queued, std::vector<bool>{true});
    camp.RemoveFromParent();
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, TheBalloonStandsOutsideTheMatrixAndGoesOnce)
{
    // Made without a model from outside, the balloon still has one of its own. Its id is INT_MAX,
    // at the far end of the range from the small ids used for farm objects here.
    auto& balloon = Game::Map()->CreateIsoObject<MapObjectStoryOfferWorkshopBaloon>({1, 1});
    ASSERT_NE(balloon.UserMapObject, nullptr);
    EXPECT_EQ(balloon.UserMapObject->Id, INT_MAX);
    EXPECT_EQ(balloon.GetCurrentContentAssetName(), "Entities/object_baloon_meta_1");
    EXPECT_FALSE(balloon.IsRepresentInMatrix());
    Game::Map()->AddChild(balloon);
    // A handle can be asked whether its object still lives; the reference must not be used once
    // the object is gone.
    const engine::Handle<MapObjectStoryOfferWorkshopBaloon> handle(&balloon);
    balloon.Destroy();
    // The second call comes before the frame in which the object goes, so it meets a balloon
    // already on its way out and must do no harm.
    balloon.Destroy();
    Frame();
    EXPECT_FALSE(handle.IsAlive());
}

} // namespace
