// The cups of a rating's top places, and the tiles that stand in for a cup
// without art: each names the place it marks.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/SceneUiFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Localization/GameLocalization.h"
#include "UI/General/PlaceCup.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Loads cups through PlaceCup onto new images and compares a place that has a registered picture
// with one that has none. The fixture supplies the asset loader that the loads go through and a
// localization with a single text, from which a tile's label is made. Each test registers only the
// first cup, starts both loads, runs frames until they settle and then looks at the sprite each
// image ended up with. The two tests differ in whether the call is given the place.
class PlaceCupTest : public SceneUiFixture {
protected:
    PlaceCupTest()
    {
        Game::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        // The @1 is filled with the place, so for place 2 the label becomes "Place 2".
        GameLocalization::Texts texts{{"pvp_place", "Place @1"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    ~PlaceCupTest() override
    {
        // The localization was built on _services. Members are destroyed only after this body, so
        // releasing it here lets it go while the services still exist.
        Game::Localization.reset();
        AssetsManager::Instance()->Loader.reset();
    }

    engine::Image& NewCup() const
    {
        return *uitest::MakeImage("cupImage", *Canvas, {100, 100}, {64, 64}).GetComponent<engine::Image>();
    }

private:
    FakeLocalizationServices _services;
};

TEST_F(PlaceCupTest, ACupWithoutArtNamesItsPlaceAndACupWithArtShowsIt)
{
    // Nothing is registered for cup_2, which is what sends the second load to a tile.
    engine::Resources::Add(
        "img/cups/cup_1", engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"gold", {64, 64}})));
    engine::Image& gold = NewCup();
    engine::Image& silver = NewCup();
    auto goldLoad = PlaceCup::Load(gold, "img/cups/cup_1", 1);
    auto silverLoad = PlaceCup::Load(silver, "img/cups/cup_2", 2);
    Frames(10);
    ASSERT_TRUE(goldLoad.IsResolved() && silverLoad.IsResolved());
    // These are assertions rather than expectations because both sprites are dereferenced below.
    ASSERT_TRUE(gold.GetSprite() && silver.GetSprite());
    EXPECT_EQ(gold.GetSprite()->PicturePath, "gold");
    const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(silver.GetSprite()->PicturePath);
    ASSERT_TRUE(standIn.has_value()) << "the second place has no art here";
    EXPECT_EQ(standIn->Label, "Place 2");
    EXPECT_GT(silver.GetColor().a, 0) << "shown, not left transparent";
}

// A rating row writes its place over the cup: a tile saying "Place 2" under
// that "2" read as the number drawn twice, one over the other.
TEST_F(PlaceCupTest, ACupUnderTheRowsNumberSaysNothingItselfAndStillShowsItsArt)
{
    engine::Resources::Add(
        "img/cups/cup_1", engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"gold", {64, 64}})));
    engine::Image& gold = NewCup();
    engine::Image& silver = NewCup();
    // This call takes no place at all, so a tile made by it has no number to write.
    auto goldLoad = PlaceCup::LoadUnderNumber(gold, "img/cups/cup_1");
    auto silverLoad = PlaceCup::LoadUnderNumber(silver, "img/cups/cup_2");
    Frames(10);
    ASSERT_TRUE(goldLoad.IsResolved() && silverLoad.IsResolved());
    ASSERT_TRUE(gold.GetSprite() && silver.GetSprite());
    EXPECT_EQ(gold.GetSprite()->PicturePath, "gold");
    const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(silver.GetSprite()->PicturePath);
    ASSERT_TRUE(standIn.has_value());
    // The label is empty, but the tile itself is still there, as the check before this one
    // requires.
    EXPECT_EQ(standIn->Label, "");
    EXPECT_GT(silver.GetColor().a, 0) << "a cup tile still shows under the number";
}

} // namespace
