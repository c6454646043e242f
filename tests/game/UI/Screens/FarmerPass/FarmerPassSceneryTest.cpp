// The pass's cards and scenery without their art: a card keeps the colour the
// layout gives it instead of vanishing, a hill over the layout's own ground is
// left out rather than kept as an empty box.

#include "game/SceneUiFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "UI/Screens/FarmerPass/FarmerPassScenery.h"

#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks how the scenery loader treats an image whose art exists and one whose art does not. Art
// is registered under the paths of pass 1 only, so a path of pass 2 is the missing case. Each test
// starts the load, runs ten frames for it to finish and then reads the sprite, the colour or the
// active flag.
class FarmerPassSceneryTest : public SceneUiFixture {
protected:
    FarmerPassSceneryTest()
    {
        Game::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    }
    // The manager is reached through a static instance, so the loader set in the constructor is
    // taken away again here.
    ~FarmerPassSceneryTest() override { AssetsManager::Instance()->Loader.reset(); }

    engine::Image& NewShape(engine::Color color) const
    {
        return *uitest::MakeImage("BottImage0", *Canvas, {300, 200}, {260, 140}, color).GetComponent<engine::Image>();
    }
};

TEST_F(FarmerPassSceneryTest, ACardWithoutArtKeepsTheLayoutsColourAndACardWithArtShowsIt)
{
    engine::Resources::Add(
        "img/fp/1/FP_layer1", engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"hills", {260, 140}})));
    const engine::Color grass{0.5f, 0.7f, 0.35f, 1};
    // The alpha of 0.5 matters: with an opaque colour the test could not tell a restored opacity
    // from one simply set to 1.
    const engine::Color faint{0.45f, 0.62f, 0.3f, 0.5f};
    engine::Image& drawn = NewShape(grass);
    engine::Image& bare = NewShape(grass);
    engine::Image& faintBare = NewShape(faint);
    // One image gets art and two do not, so the three outcomes are compared after the same frames.
    FarmerPassScenery::Load(&drawn, "img/fp/1/FP_layer1");
    FarmerPassScenery::Load(&bare, "img/fp/2/FP_layer1");
    FarmerPassScenery::Load(&faintBare, "img/fp/2/FP_layer1");
    Frames(10);
    ASSERT_TRUE(drawn.GetSprite());
    EXPECT_EQ(drawn.GetSprite()->PicturePath, "hills");
    EXPECT_EQ(drawn.GetColor(), grass);
    EXPECT_FALSE(bare.GetSprite()) << "no art here for the second pass";
    EXPECT_EQ(bare.GetColor(), grass) << "the layout's shape, still seen";
    EXPECT_EQ(faintBare.GetColor(), faint) << "at the opacity it had, not made opaque";
}

TEST_F(FarmerPassSceneryTest, AHillWithoutArtIsLeftOutUntilAPassWithArtFillsItsRow)
{
    engine::Resources::Add(
        "img/fp/1/FP_layer2", engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"hills", {260, 140}})));
    engine::Image& hill = NewShape({0.7f, 0.85f, 0.6f, 1});
    FarmerPassScenery::LoadOrHide(&hill, "img/fp/2/FP_layer2");
    Frames(10);
    EXPECT_FALSE(hill.GetGameObject().ActiveSelf()) << "no art for the second pass";
    // The same image is loaded again, because a row hidden for one pass must come back for the
    // next: hiding may not be final.
    FarmerPassScenery::LoadOrHide(&hill, "img/fp/1/FP_layer2");
    Frames(10);
    EXPECT_TRUE(hill.GetGameObject().ActiveSelf());
    ASSERT_TRUE(hill.GetSprite());
    EXPECT_EQ(hill.GetSprite()->PicturePath, "hills");
}

} // namespace
