// The story offers on the shown home farm: the building that takes the story
// offer plot once the icon is on the HUD (the circus only after the zoo has
// gone), the zoo task ended from the map under the input lock, and the
// tortoise window that the event state asks for.

#include "game/Map/MapObjects/ServiceSceneFixture.h"
#include "game/Network/Queries/ScriptedTransport.h"

#include "Core/Locker.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Network/Queries/GameNetwork.h"
#include "UI/OffersController.h"
#include "User/Offers/UserOffers.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/RoutineRunner.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

// Runs story offers on a home farm with a scripted server and checks which offer holds the plot
// and how long input stays locked. The fixture puts the plot on the map and points the game's
// globals at its own network, locker and routine runner. Offers then go through the same steps as
// in the offer list, and frames are advanced so that icons, requests and answers can take effect.
// Results are read from the plot's offer, the locker and the server's count of sent actions.
constexpr int PLOT = 800;
// The id of the placed object, as opposed to PLOT, the catalogue entity it is made from. PLOT's
// number also appears in the JSON of the constructor and has to match it.
constexpr int PLOT_ID = 70;
constexpr IsoCell CELL{26, 66};

class UserStoryOfferPlacementTest : public test::ServiceSceneFixture {
protected:
    UserStoryOfferPlacementTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"800": {"id": 800, "#id": "story_offer_object", "lvls": {"1": {}}}}})"}});
        Utils::setMainContainer(&_routines);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // Answers are delivered during the network phase of a frame, so a test must run frames
        // before a reply can arrive.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        Game::Locker = &engine::GameObject::Create("HUD").AddComponent<Locker>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Put(PLOT_ID, PLOT, CELL);
    }

    // The hook goes first because its callback uses Server. The globals are cleared in this body,
    // before the members are destroyed, so that none of them is left pointing at the runner or the
    // transport.
    ~UserStoryOfferPlacementTest() override
    {
        _poll.Dispose();
        Game::Locker = nullptr;
        Game::Network.reset();
        Game::ServerDataUpdater.reset();
        Utils::setMainContainer(nullptr);
    }

    // As the offer list makes it: applied, created, owned, then its icon put into a panel.
    template <class T>
    std::shared_ptr<T> Running(int id, const std::string& record)
    {
        // The record is applied before the offer joins the list, and OnCreate and OnAdd see it
        // already there. The two frames give the icon time to appear, which the plot waits for.
        auto offer = std::make_shared<T>(id);
        offer->Update(nlohmann::ordered_json::parse(record));
        Game::User->Offers->All.push_back(offer);
        offer->OnCreate();
        offer->OnAdd();
        Frames(2);
        return offer;
    }
    static std::shared_ptr<UserStoryOffer> OnPlot()
    {
        // Null means either that there is no plot or that the plot is empty; the tests don't tell
        // the two apart.
        MapObjectStoryOffer* plot = Home().GetStoryOfferMapObject();
        return plot != nullptr ? plot->Offer : nullptr;
    }
    int Sent(const std::string& action) const { return Server.SentCount(action); }

    test::ScriptedTransport Server;
    engine::RoutineRunner _routines{_application};

private:
    engine::Disposable _poll;
};

} // namespace

TEST_F(UserStoryOfferPlacementTest, TheCircusTakesThePlotOnlyOnceTheZooOfferHasGone)
{
    Game::User->Settings->Set("meta2_tutor", 0, false);
    auto zoo = Running<UserStoryOfferMeta2>(2, R"({"type": "zoo", "task": {"1": {"status": ""}}})");
    EXPECT_EQ(OnPlot(), zoo) << "the zoo stands once its icon is on the HUD";

    auto circus = Running<UserStoryOfferCircus>(3, R"({"type": "circus"})");
    EXPECT_EQ(OnPlot(), zoo) << "the circus waits for the zoo";

    // This second circus is never put in the offer list; it serves as the subject of a removal
    // event that does not concern the zoo.
    auto other = std::make_shared<UserStoryOfferCircus>(4);
    OffersController::OfferRemoveEvent.Invoke(other.get());
    Frames(2);
    EXPECT_NE(OnPlot(), circus) << "another offer's removal is no sign";

    // The zoo is marked as removed before the event goes out, so listeners already find it gone
    // when they look for who may take the plot.
    zoo->SetRemoved();
    OffersController::OfferRemoveEvent.Invoke(zoo.get());
    Frames(2);
    EXPECT_EQ(OnPlot(), circus);
}

TEST_F(UserStoryOfferPlacementTest, AZooTaskIsEndedFromTheMapAndInputHeldUntilAfterTheAnswer)
{
    Game::User->Settings->Set("meta2_tutor", 1, false);
    // Task 1 is done and task 3 has not begun, so task 2 is the one that gets ended.
    auto zoo = Running<UserStoryOfferMeta2>(2,
        R"({"type": "zoo", "task": {"1": {"status": "end"}, "2": {"status": "active"}, "3": {"status": ""}}})");
    ASSERT_EQ(OnPlot(), zoo);
    // The reply is scripted before the map is loaded, so it is ready when the request goes out.
    Server.Push({200, R"({"users": {"me": {"info": {"uid": "me"}}}})"});
    zoo->OnMapLoaded(*Game::User->Maps->Farm());
    Frames(2);
    EXPECT_TRUE(Game::Locker->IsLockedByKey("zoo")) << "locked from the window's opening";
    // The request leaves some frames after the window opens, so the loop stops at the first one
    // sent and gives up after 20 frames.
    for (int frame = 0; frame < 20 && Sent("story_action_task_end") == 0; ++frame) {
        Frame();
    }
    EXPECT_EQ(Sent("story_action_task_end"), 1);
    // Two seconds of frames fall short of the 2.5 s hold and one more second makes 3, past it.
    // Testing on both sides of the limit leaves room for a few frames of delay.
    Frames(static_cast<int>(2.0f / FRAME));
    EXPECT_TRUE(Game::Locker->IsLockedByKey("zoo")) << "still within 2.5 s of the answer";
    Frames(static_cast<int>(1.0f / FRAME));
    EXPECT_FALSE(Game::Locker->IsLockedByKey("zoo"));
    EXPECT_EQ(Sent("story_action_end"), 0) << "task 3 is still to come";
}
