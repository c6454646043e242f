// The meta events' buildings on the farm scene: the workshop's single tutorial
// hand (a failed one lets a later one come), its timed and tapped closing, the
// balloon outside the tile matrix, and the sport camp's watchers told of a tap
// before the event's window opens.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshopBaloon.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserStoryOffer.h"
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
    void TryToShowWindow(bool queued) override { Queued.push_back(queued); }

    std::vector<bool> Queued;
};

class MapObjectStoryOfferMetaBuildingsTest : public test::ServiceSceneFixture {
protected:
    // The timed waits run on the fixture's routines.
    MapObjectStoryOfferMetaBuildingsTest() { Utils::setMainContainer(&_routines); }
    ~MapObjectStoryOfferMetaBuildingsTest() override { Utils::setMainContainer(nullptr); }

    template <class T>
    T& Building(const char* modelId)
    {
        auto& building = Game::Map()->CreateIsoObject<T>({1, 1});
        auto model = std::make_shared<UserMapObject>(71, Entity::GetFake(modelId), &Game::Map()->UserMap());
        model->SetPosition({26, 66});
        building.UpdateByUserMapObject(model, true, false);
        Game::Map()->AddChild(building);
        building.SetOffer(Offer);
        Frames(2);
        return building;
    }
    void ArriveHand(std::size_t index, engine::GameObject& hand)
    {
        Features->Hands.at(index).Resolve(engine::Handle<engine::GameObject>(&hand));
    }

    std::shared_ptr<WatchedOffer> Offer = std::make_shared<WatchedOffer>();

private:
    engine::RoutineRunner _routines{_application};
};

TEST_F(MapObjectStoryOfferMetaBuildingsTest, TheWorkshopMakesOneHandAtATimeAndATimedOneClosesItself)
{
    auto& workshop = Building<MapObjectStoryOfferWorkshop>(MapObjectStoryOfferWorkshop::MODEL_ID);
    workshop.CreateTutorHand(1.0f);
    workshop.CreateTutorHand();
    ASSERT_EQ(Features->Hands.size(), 1u) << "the second ask came while the first was on its way";

    auto& hand = engine::GameObject::Create("TutorHand");
    ArriveHand(0, hand);
    EXPECT_EQ(workshop.tutorHand.Get(), &hand);
    EXPECT_FALSE(workshop.tutorHandLoading);
    workshop.CreateTutorHand();
    EXPECT_EQ(Features->Hands.size(), 1u) << "a hand is shown";
    Frames(75);
    EXPECT_FALSE(workshop.tutorHand.IsAlive()) << "closed after its second";
    workshop.RemoveFromParent();
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, AFailedHandLetsTheNextAskMakeOne)
{
    auto& workshop = Building<MapObjectStoryOfferWorkshop>(MapObjectStoryOfferWorkshop::MODEL_ID);
    workshop.CreateTutorHand();
    Features->Hands.at(0).Reject(std::make_exception_ptr(std::runtime_error("no hand")));
    EXPECT_FALSE(workshop.tutorHandLoading);
    workshop.CreateTutorHand();
    EXPECT_EQ(Features->Hands.size(), 2u);
    workshop.RemoveFromParent();
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, ATapOnTheWorkshopOpensTheEventAndTakesTheHandAway)
{
    auto& workshop = Building<MapObjectStoryOfferWorkshop>(MapObjectStoryOfferWorkshop::MODEL_ID);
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
    camp.OnClickEvent.Add([&] { windowsAtWatch.push_back(Offer->Queued.size()); });
    camp.OnClick();
    EXPECT_EQ(windowsAtWatch, std::vector<std::size_t>{0});
    EXPECT_EQ(Offer->Queued, std::vector<bool>{true});
    camp.RemoveFromParent();
}

TEST_F(MapObjectStoryOfferMetaBuildingsTest, TheBalloonStandsOutsideTheMatrixAndGoesOnce)
{
    auto& balloon = Game::Map()->CreateIsoObject<MapObjectStoryOfferWorkshopBaloon>({1, 1});
    ASSERT_NE(balloon.UserMapObject, nullptr);
    EXPECT_EQ(balloon.UserMapObject->Id, INT_MAX);
    EXPECT_EQ(balloon.GetCurrentContentAssetName(), "Entities/object_baloon_meta_1");
    EXPECT_FALSE(balloon.IsRepresentInMatrix());
    Game::Map()->AddChild(balloon);
    const engine::Handle<MapObjectStoryOfferWorkshopBaloon> handle(&balloon);
    balloon.Destroy();
    balloon.Destroy();
    Frame();
    EXPECT_FALSE(handle.IsAlive());
}

} // namespace
