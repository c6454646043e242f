// The bomber offer on the farm: where he stands beside his group, the
// clearing cascade's times, and the input lock of an accepted clearing,
// released whatever the reward's answer.

#include "game/Map/Offers/BomberOfferFixture.h"

#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/BomberJack.h"
#include "Map/Offers/BomberOfferSteps.h"
#include "Map/Offers/MapOfferBomber.h"
#include "Map/Offers/MapOfferController.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBomber.h"

#include "engine/scene/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics2D.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the bomber offer from its start to an accepted or rejected end, and its clearing cascade
// also directly through BomberOfferSteps. StartOffer makes a fresh user offer for the given object
// ids and starts a map offer for it; the rocks themselves come from the fixture's farm. Replies
// are pushed before the call that sends the request, then time is run and the locks, the rocks and
// the sent commands are looked at. Rocks are looked up by id after a removal, since the objects
// are gone by then.
class MapOfferBomberTest : public test::BomberOfferFixture {
protected:
    std::shared_ptr<MapOfferBomber> StartOffer(std::vector<int> objects)
    {
        // Replaced at every call, so a case in a loop does not inherit a rejection or another
        // change from the case before it.
        Offer = std::make_shared<UserOfferBomber>(503);
        Offer->Type = "bb";
        Offer->Objects = std::move(objects);
        Offer->AreaId = 1;
        auto mapOffer = std::make_shared<MapOfferBomber>(*Home().MapOfferController, Offer);
        mapOffer->Start();
        return mapOffer;
    }
    // The fixture numbers its rocks in a row, so the ids run from FIRST_ROCK to FIRST_ROCK + ROCKS
    // - 1.
    static std::vector<int> AllRocks()
    {
        std::vector<int> ids;
        for (int i = 0; i < ROCKS; ++i) {
            ids.push_back(FIRST_ROCK + i);
        }
        return ids;
    }

    std::shared_ptr<UserOfferBomber> Offer;
};

} // namespace

TEST_F(MapOfferBomberTest, TheClearingStartsItsRemovalsATenthApartThenThreeHundredthsApart)
{
    // Indexes 0 to 5 are a tenth apart and reach 0.5; from there the step is 0.03, so index 6
    // gives 0.53 and index 7 gives 0.56.
    const float expected[] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.53f, 0.56f};
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(BomberOfferSteps::RemoveDelay(i), expected[i], 1e-4f) << i;
    }
}

TEST_F(MapOfferBomberTest, TheCascadeTakesTheModelsAtOnceAndTheObjectsOneAfterAnother)
{
    std::vector<MapObject*> rocks;
    for (const int id : AllRocks()) {
        // A pump only plays on an object with art.
        MapObject& rock = Shown(id);
        rock.SetContent(&engine::GameObject::Create("art", &rock.GetGameObject()));
        // These pointers are good up to the removal. The cascade destroys the objects behind them,
        // which is why all the checks below go by id.
        rocks.push_back(&rock);
    }
    bool done = false;
    BomberOfferSteps::RemoveObjects(rocks).Then([&done] { done = true; });
    for (const int id : AllRocks()) {
        // No frame has run since the call, so this proves the models go at once. The lookup comes
        // first because Shown may be asked just for an id the farm still lists.
        EXPECT_TRUE(Farm().MapObjects().find(id) == Farm().MapObjects().end() || Shown(id).UserMapObject->IsRemoved) << id;
    }
    std::map<int, float> goneAt;
    // Ends with the promise or after 1.2 seconds, whichever is first. The frame that sets done
    // still records its rocks, as the condition is tested after the body.
    for (float time = 0.0f; time < 1.2f && !done; time += FRAME) {
        Frame();
        for (const int id : AllRocks()) {
            // Notes the first frame without the object; the second half of the condition keeps
            // later frames from overwriting that time.
            if (Home().GetById(id) == nullptr && !goneAt.contains(id)) {
                goneAt[id] = time;
            }
        }
    }
    EXPECT_TRUE(done);
    for (int i = 0; i < ROCKS; ++i) {
        // Has to stop the test here: reading a missing key with [] below would add it with time 0
        // and hide that the rock never went.
        ASSERT_TRUE(goneAt.contains(FIRST_ROCK + i)) << i;
        // A rock is gone when its pump has ended, so the seventh is due at 0.53 plus PUMP_SECONDS.
        // The noted time is the start of the frame, up to one frame early, and the tolerance takes
        // that in.
        EXPECT_NEAR(goneAt[FIRST_ROCK + i], BomberOfferSteps::RemoveDelay(i) + BomberOfferSteps::PUMP_SECONDS, 0.05f) << i;
    }
    EXPECT_TRUE(Sent().empty()) << "the clearing's removals are free and send nothing";
}

TEST_F(MapOfferBomberTest, TheBomberStandsOnUncoveredGroundBesideHisGroupOrOnTheCentreWithoutOne)
{
    // Rocks that take their cell, so the search meets them on the tiles.
    for (const int id : AllRocks()) {
        MapObject& rock = Shown(id);
        rock.SetSize({1, 1});
        // The same cell again, but with the new size: the rock was placed before its size was set
        // and has to be placed anew to take up its tile.
        rock.SetPosition(rock.Position());
    }
    auto mapOffer = StartOffer(AllRocks());
    BomberJack* bomber = mapOffer->Bomber();
    ASSERT_NE(bomber, nullptr);
    const IsoTileMatrixAbstract& matrix = *Home().TileMatrix;
    const IsoCell cell = bomber->Position();
    EXPECT_NE(cell, (IsoCell{33, 60})) << "the rock on the average cell covers it";
    EXPECT_EQ(matrix.GetTileType(cell), TileBaseType::Ground);
    // Steps along both axes added up: a bomber on (37, 66) would be 4 + 6 = 10 away and pass.
    EXPECT_LE(std::abs(cell.x - 33) + std::abs(cell.y - 60), 16) << "near the group's average cell (33, 60)";
    const engine::Vector3 top = matrix.GetCellTopWorld(cell);
    for (const int id : AllRocks()) {
        const MapObject& rock = Shown(id);
        // Rocks at or beyond his cell on both axes are the ones tried as covers; the others are
        // left out.
        if (rock.Position().x >= cell.x && rock.Position().y >= cell.y) {
            // The ray starts at the top of his cell and runs as far as the rock's depth. Every
            // collider it meets is reported, and the test goes on to name the rest.
            for (engine::Collider2D* hit : engine::Physics2D::GetRayIntersectionAll(top, rock.WorldPosition().z - top.z)) {
                ADD_FAILURE() << "rock " << id << " covers the bomber through " << hit->Name();
            }
        }
    }
    mapOffer->Dispose();
    EXPECT_EQ(mapOffer->Bomber(), nullptr);

    // An id that is on no object of the farm: the centre falls back to (0, 0) and the bomber is
    // still made.
    auto nowhere = StartOffer({999});
    ASSERT_NE(nowhere->Bomber(), nullptr);
    EXPECT_EQ(nowhere->GetCenterPosition(), (IsoCell{0, 0})) << "no object of the offer is on the map";
}

TEST_F(MapOfferBomberTest, AnAcceptedClearingHoldsTheLockUntilTheRewardAnswerWhateverItSays)
{
    struct Case {
        const char* Name;
        const char* Answer;
    };
    const Case cases[] = {
        {"the reward", R"({"message":"bomber"})"},
        {"a refusal", R"({"error":"offer is over"})"},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Name);
        auto mapOffer = StartOffer({FIRST_ROCK});
        Wire.Push({200, item.Answer});
        mapOffer->OnAccept();
        // Taken inside OnAccept, before the answer is read, while the map offer's own lock is
        // already free.
        EXPECT_TRUE(Locked(MapOfferBomber::LOCK_KEY));
        EXPECT_FALSE(mapOffer->IsLocked());
        Run(0.5f);
        EXPECT_FALSE(Locked(MapOfferBomber::LOCK_KEY)) << "released once the answer is in";
        mapOffer->Dispose();
        // Set back so that a refused request does not carry over into a case that follows.
        Game::Network->QueryManager->IsValid = true;
    }
}

TEST_F(MapOfferBomberTest, AnAcceptedClearingIsClearedWhenTheRewardsAnswerEndsTheOfferBeforeTheShow)
{
    auto mapOffer = StartOffer({FIRST_ROCK, FIRST_ROCK + 1});
    Wire.Push({200, R"({"message":"bomber"})"});
    mapOffer->OnAccept();
    Run(0.2f);
    // Without this the Dispose below could come before the answer, which is another order of
    // events than the one under test.
    ASSERT_FALSE(Locked(MapOfferBomber::LOCK_KEY)) << "the answer is in";
    // What the offer controller does once the answer has ended the offer.
    mapOffer->Dispose();
    Run(3.0f);
    for (const int id : {FIRST_ROCK, FIRST_ROCK + 1}) {
        EXPECT_EQ(Home().GetById(id), nullptr) << "rock " << id << " was paid for and stays";
    }
    EXPECT_NE(Home().GetById(FIRST_ROCK + 2), nullptr) << "only the offer's objects go";
}

TEST_F(MapOfferBomberTest, ARejectionEndsTheOfferInTheNextBatchAndFadesTheBomberOut)
{
    auto mapOffer = StartOffer({FIRST_ROCK});
    mapOffer->OnClick();
    // Bears on a game without windows: there the tap must leave no lock behind. Where a windows
    // controller exists the check passes whatever the lock says.
    EXPECT_FALSE(mapOffer->IsLocked() && Game::Windows() == nullptr) << "a window that cannot open clears the lock at once";
    mapOffer->OnReject();
    // Both calls arrive for one refusal, yet a single command is expected in the list below.
    mapOffer->OnDiscard();
    EXPECT_TRUE(Offer->IsRejected);
    EXPECT_FALSE(mapOffer->IsLocked());
    // Long enough for both the batch to leave and the fade to reach zero.
    Run(0.5f);
    EXPECT_EQ(Sent(), std::vector<std::string>{"actionrwrs"});
    ASSERT_NE(mapOffer->Bomber(), nullptr) << "he stays on the map, faded out";
    EXPECT_FLOAT_EQ(mapOffer->Bomber()->Alpha(), 0.0f);
    EXPECT_NE(Home().GetById(FIRST_ROCK), nullptr) << "nothing is cleared";
}
