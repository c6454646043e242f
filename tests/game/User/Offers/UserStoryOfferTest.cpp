// The scenes a story offer stages on the home farm hold the farm in a cut scene
// under their key while they run, whether or not anything asked the farm for
// its deferreds before, and let it go once they end.

#include "game/Map/Components/BenchFarmFixture.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "User/Offers/MetaStoryOfferSteps.h"
#include "User/Offers/UserStoryOffer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class UserStoryOfferTest : public test::BenchFarmFixture {};

// The offers' own runner, reached as the offer kinds reach it.
struct OfferScene : UserStoryOffer {
    using UserStoryOffer::RunMapScene;
};

TEST_F(UserStoryOfferTest, AnOfferSceneHoldsTheFarmUnderItsKeyUntilItsBodyEnds)
{
    using Runner = std::function<void(const std::string&, std::function<engine::Promise<void>()>)>;
    struct Case {
        const char* Name;
        const char* Key;
        Runner Run;
    };
    const Case cases[] = {
        {"an offer's own scene", "user_story_offer_zoo_tutor",
            [](const std::string& key, std::function<engine::Promise<void>()> body) {
                OfferScene::RunMapScene(key, engine::Promise<void>::Resolved(), std::move(body));
            }},
        {"an event's return chain", "meta2_tutor",
            [](const std::string& key, std::function<engine::Promise<void>()> body) {
                MetaStoryOfferSteps::RunReturnChain(
                    key, engine::Promise<void>::Resolved(), engine::Promise<void>::Resolved(), std::move(body));
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MapBase* farm = Game::Map();
        ASSERT_NE(farm, nullptr);
        farm->DestroyComponent<MapDeferredsComponent>();
        engine::Promise<void> body;
        bool ran = false;
        c.Run(c.Key, [&ran, body] {
            ran = true;
            return body;
        });
        Frames(3);
        ASSERT_TRUE(ran);
        const auto* deferreds = farm->GetMapComponent<MapDeferredsComponent>();
        ASSERT_NE(deferreds, nullptr) << "the scene reaches the farm's deferreds";
        EXPECT_TRUE(deferreds->HasCutSceneKey(c.Key));

        body.Resolve();
        Frames(3);
        EXPECT_FALSE(deferreds->IsCutScene());
    }
}

} // namespace
