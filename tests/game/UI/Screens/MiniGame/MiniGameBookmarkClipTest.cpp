// A mini-game tab's picture: the event's art when there is some, else the
// tab's own icon, else a tile with the tab's caption; never left hidden.

#include "game/SceneUiFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "UI/Screens/MiniGame/MiniGameBookmarkClip.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Binds MiniGameBookmarkClip to tabs built on the fixture's canvas and reads back the sprite and
// colour that end up on the tab's Image. The constructor creates the game and gives the assets
// manager a loader, which has to be there before a clip asks for its art. The test registers one
// sprite under one path, so a tab with another path, or with none, has to fall back. Each call of
// Shown builds its own tab, which lets the four outcomes stand side by side and be checked after
// the same frames.
class MiniGameBookmarkClipTest : public SceneUiFixture {
protected:
    MiniGameBookmarkClipTest()
    {
        Game::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    }
    // The manager is reached through a static accessor, so the loader is dropped here instead of
    // staying in it after the test.
    ~MiniGameBookmarkClipTest() override { AssetsManager::Instance()->Loader.reset(); }

    // The tab's picture once its clip showed the path, with the icon given.
    engine::Image& Shown(const std::string& imagePath, const std::optional<engine::Sprite>& icon) const
    {
        engine::GameObject& tab = uitest::MakeImage("bookmark", *Canvas, {200, 100}, {160, 60});
        // The picture is made under the tab before the clip is bound, and the Image returned is
        // the one that clip fills.
        engine::Image& picture = *uitest::MakeImage("image", tab, {40, 30}, {40, 40}).GetComponent<engine::Image>();
        MiniGameBookmarkClip::BindOn(tab).Init(1, "Contest", nullptr, nullptr, imagePath, icon);
        return picture;
    }
};

TEST_F(MiniGameBookmarkClipTest, ATabWithoutArtShowsItsOwnIconElseItsCaptionsTile)
{
    engine::Resources::Add(
        "img/tabs/contest", engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"cup", {40, 40}})));
    const engine::Sprite icon{"tab_icon", {40, 40}};
    engine::Image& art = Shown("img/tabs/contest", icon);
    engine::Image& ownIcon = Shown("img/tabs/missing", icon);
    engine::Image& tile = Shown("img/tabs/missing", std::nullopt);
    engine::Image& bare = Shown("", std::nullopt);
    // The pictures are read only after these frames, so a result that comes later than Init still
    // counts.
    Frames(10);
    struct Case {
        const char* what;
        engine::Image* picture;
    };
    for (const Case& c : {Case{"the art", &art}, Case{"the tab's icon", &ownIcon}, Case{"the caption's tile", &tile},
             Case{"the tile of a tab without a path", &bare}}) {
        // A missing sprite ends the test here, before the checks below read through it.
        ASSERT_TRUE(c.picture->GetSprite()) << c.what;
        EXPECT_GT(c.picture->GetColor().a, 0) << c.what << " is seen";
    }
    EXPECT_EQ(art.GetSprite()->PicturePath, "cup");
    EXPECT_EQ(ownIcon.GetSprite()->PicturePath, "tab_icon");
    for (engine::Image* captioned : {&tile, &bare}) {
        // The tile's data travels in the sprite's path, so it is parsed back from there; the
        // caption "Contest" gives the label "Con".
        const std::optional<engine::SpriteStandIn> standIn = engine::SpriteStandIn::FromPath(captioned->GetSprite()->PicturePath);
        ASSERT_TRUE(standIn.has_value());
        EXPECT_EQ(standIn->Label, "Con");
    }
}

} // namespace
