// The buffs store against the development server: the HUD's buffs button
// opens the store on the sample farm with its two stored boosters, a stored
// card opens its decision window, and its activate button sends
// "buffactivation" for that booster, which then runs. Headless screenshots of
// the store and of the decision window.

#include "integration/ScreenScriptFixture.h"

#include "integration/FarmScriptRun.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "Static/Items/ItemBuff.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/Screens/Buffs/BuffsActivateWindow.h"
#include "UI/Screens/Buffs/BuffsStoreWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffs.h"
#include "User/UserData.h"
#include "Utils/Gestures/PointerInputState.h"

#include "engine/render/EngineHost.h"
#include "engine/render/InputScript.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

class BuffsStoreScriptTest : public ScreenScriptFixture {
protected:
    // The sample player's first stored booster.
    static constexpr int FIRST_STORED = 100;

    // The sample's five levels stay below the buffs' level, so this farm's player reaches it.
    BuffsStoreScriptTest() : ScreenScriptFixture("buffs-store", "buildings-buffs-store") {}
    std::vector<engine::json::Value> Activations() const { return Sent("buffactivation"); }
};

TEST_F(BuffsStoreScriptTest, TheBuffsButtonOpensTheStoreAndAStoredCardIsActivated)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    engine::Disposable pointer =
        host->OnInput.Subscribe([](const engine::InputEvent& event) { PointerInputState::Shared().Feed(event); });
    Load();
    GameInputScriptView view;
    const std::filesystem::path storeShot = std::filesystem::temp_directory_path() / "buffs-store.png";
    ASSERT_TRUE(Play(*host, view, "wait 2\ntap-ui btnBuffs\nwait 1\nscreenshot " + storeShot.string() + "\n"));
    const BuffsStoreWindow* store = Open<BuffsStoreWindow>();
    ASSERT_NE(store, nullptr) << "the buffs button opens the store";
    ASSERT_EQ(store->allStore.size(), 2u) << "the sample player's two stored boosters";
    EXPECT_EQ(store->allStore.front()->Item->Id, FIRST_STORED);

    const std::filesystem::path decisionShot = std::filesystem::temp_directory_path() / "buffs-activate.png";
    ASSERT_TRUE(Play(*host, view, "tap-ui storeContainer/BuffCard\nwait 1\nscreenshot " + decisionShot.string() + "\n"));
    ASSERT_NE(Open<BuffsActivateWindow>(), nullptr) << "the stored card opens its decision";
    EXPECT_TRUE(Activations().empty()) << "looking activates nothing";

    ASSERT_TRUE(Play(*host, view, "tap-ui btnActivate\nwait 2\n"));
    ASSERT_TRUE(UntilAnswered([this] { return !Activations().empty(); }));
    const std::vector<engine::json::Value> sent = Activations();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().value("id", -1), FIRST_STORED) << sent.front().dump();
    EXPECT_TRUE(RunUntil([] { return Open<BuffsStoreWindow>() == nullptr; })) << "a done choice closes the store";
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    const engine::json::Value saved = FarmScriptRun::SavedRecord(_server);
    EXPECT_EQ(saved["buff"]["store"].size(), 1u) << saved["buff"].dump();
    ASSERT_EQ(Game::User->Buffs->Active.size(), 1u);
    EXPECT_EQ(Game::User->Buffs->Active.front()->Item->Id, FIRST_STORED);
    EXPECT_TRUE(render_test::Image(storeShot).Loaded());
    EXPECT_TRUE(render_test::Image(decisionShot).Loaded());
}

// On a 4:3 screen a crop booster's card still names each of its crops under
// its tile: a name left out under one would read as though the booster
// covered the other crop only.
TEST_F(BuffsStoreScriptTest, ACropBoostersCardNamesEachCropAtEveryScreenSize)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1024, 768);
    Load();
    GameInputScriptView view;
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "buffs-store-crops-1024x768.png";
    ASSERT_TRUE(Play(*host, view, "wait 2\ntap-ui btnBuffs\nwait 1\nscreenshot " + shot.string() + "\n"));
    const BuffsStoreWindow* store = Open<BuffsStoreWindow>();
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(store->allStore.front()->Item->Id, FIRST_STORED) << "the wheat and corn booster";
    const BuffCard& card = *store->allStore.front();
    ASSERT_TRUE(card.centerImage);
    const std::vector<engine::GameObject*> centre = card.centerImage->GetGameObject().Children();
    ASSERT_EQ(centre.size(), 1u) << "the crops' tiles in the card's middle";
    const engine::GameObject* tiles = centre.front()->Find("itemsImages");
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(tiles->Children().size(), 4u);
    const render_test::Image image(shot);
    ASSERT_TRUE(image.Loaded());
    const auto light = [](engine::Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    for (std::size_t crop = 0; crop < 2; ++crop) {
        const engine::GameObject& cropTile = *tiles->Children()[crop];
        const std::optional<engine::Rect> tile = GameInputScriptView::ScreenRect(cropTile);
        ASSERT_TRUE(tile.has_value());
        // A name short enough to be its tile's label ("Corn") is read on the tile.
        const auto* picture = cropTile.GetComponentInChildren<engine::Image>(true);
        const std::optional<engine::SpriteStandIn> standIn = picture != nullptr && picture->GetSprite()
            ? engine::SpriteStandIn::FromPath(picture->GetSprite()->PicturePath)
            : std::nullopt;
        ASSERT_TRUE(standIn.has_value()) << "crop tile " << crop;
        if (standIn->Name.empty()) {
            EXPECT_GE(standIn->Label.size(), 3u) << "crop tile " << crop << " shows its whole name";
            continue;
        }
        // The middle half of the tile's width, in the band just under it.
        const SDL_Rect under{static_cast<int>(tile->x + tile->width / 4), static_cast<int>(tile->YMax()) + 1,
            static_cast<int>(tile->width / 2), 12};
        EXPECT_GT(image.CountWhere(light, under), 5) << "a name under crop tile " << crop;
    }
}

} // namespace
