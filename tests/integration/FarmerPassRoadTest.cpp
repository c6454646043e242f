// The farmer pass of a player signed in against the development server: the
// login answer's "fp" offer becomes the current pass with its thresholds.

#include "integration/GameStartFixture.h"

#include "Game.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads the start scene, waits until the game is fully loaded, then compares the pass held in
// static state with the user's offers and checks its fields one by one.
class FarmerPassRoadTest : public GameStartFixture {
protected:
    FarmerPassRoadTest() : GameStartFixture("farmer-pass") {}
    ~FarmerPassRoadTest() override
    {
        // Both are static and outlive the test, so a pass left here would still be there for the
        // next test in the process. This body runs before the base fixture's destructor.
        UserOfferFarmerPass::CUR_FARMER_PASS.reset();
        UserOfferFarmerPass::ALL_FARMER_PASS.clear();
    }
};

TEST_F(FarmerPassRoadTest, TheLoginAnswersPassIsTheCurrentPass)
{
    engine::SceneManager::LoadScene(std::string(GameScenes::START));
    ASSERT_TRUE(RunUntil([] { return FullyLoaded(); }));

    const auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    // Fatal, since the checks below dereference the pass; they are mostly EXPECTs, so one wrong
    // field does not hide the others.
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(Game::User->Offers->GetByType<UserOfferFarmerPass>(), pass) << "the offers hold the pass they made";
    EXPECT_EQ(pass->Id, 501);
    EXPECT_TRUE(pass->IsInited());
    EXPECT_TRUE(pass->IsAvailable());
    EXPECT_EQ(pass->thresholds.size(), 3U);
    EXPECT_EQ(pass->MaxTokens(), 30);
    EXPECT_FALSE(pass->IsCompleted());
    EXPECT_TRUE(pass->thresholds.at(2)->Premium);
    EXPECT_EQ(pass->freeCarOrders, 1);
    ASSERT_NE(pass->Season, nullptr) << "season 1 is in the catalogue";
    EXPECT_FALSE(Game::IsSskError());
}

} // namespace
