// A build scene over the farm and its HUD: the shop button pulses under the
// hand; a building started from the shop is held on the build tile, the
// placement menu is lifted above a blocker with its cancel and rotate locked
// and can confirm only while the building stands on that tile; confirming
// puts the menu back and completes the scene.

#include "game/UI/HUD/MapHudFixture.h"

#include "Core/Locker.h"
#include "Game.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapObject.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorSceneBuildBase.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PCBuildingPanel/BuildingPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Takes a build scene from the shop button to the confirmed building on a real farm with its HUD.
// A probe makes the scene's steps callable, so a test can start listening for the menu and report
// a released building itself. The main test relies on order: the scene plays, listens, and then
// the editor starts a building from the shop. What the scene changes on the shared placement menu
// is compared with values saved beforehand, because the menu outlives the scene's step. The second
// test checks the touch blocker alone, without a scene.
constexpr IsoCell BUILD_TILE{20, 62};

// Supplies the constructor arguments a concrete scene would give, with three distinct log names,
// and makes the protected steps public.
class BuildSceneProbe : public TutorSceneBuildBase {
public:
    explicit BuildSceneProbe(TutorBegin& driver)
        : TutorSceneBuildBase("tutor_scene_7", "probe", BUILD_TILE, driver, "shop", "panel", "built")
    {
    }
    void Play() override { ProcessTutor(); }
    // The shop's step: its entry has shown.
    using TutorSceneBuildBase::ListenBuildingPanel;
    using TutorSceneBuildBase::CreateTmpLocker;
    using TutorSceneBuildBase::OnObjectUpEvent;
};

class TutorSceneBuildBaseTest : public test::MapHudFixture {
protected:
    TutorSceneBuildBaseTest()
    {
        SetFarm(R"({"map":[[1,100,20,66,0],[2,101,24,66,0]]})");
        LoadFarmWithHud();
        InputLocker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
        Game::Locker = InputLocker;
    }
    ~TutorSceneBuildBaseTest() override { Game::Locker = nullptr; }

    static BuildingPanel& Menu() { return *Game::HUD->PlacementMenu(); }
    static bool HasHand(const engine::GameObject& node) { return node.Find(TutorHand::HAND_NAME) != nullptr; }
    // The menu's buttons may or may not carry a BasicButton. With one, its Locked flag decides;
    // without one, a button that is not interactable counts as locked.
    static bool IsLocked(engine::Button* button)
    {
        const BasicButton* basic = button->GetGameObject().GetComponent<BasicButton>();
        return basic != nullptr ? basic->Locked : !button->Interactable();
    }
    // A menu without a canvas group counts as not interactable, so a true result also proves that
    // the group is there.
    static bool MenuInteractable()
    {
        const engine::CanvasGroup* group = Menu().GetGameObject().GetComponent<engine::CanvasGroup>();
        return group != nullptr && group->Interactable();
    }

    Locker* InputLocker = nullptr;
    // Steps without a scene: completing the probe plays nothing after it.
    TutorBegin Driver{-10};
};

TEST_F(TutorSceneBuildBaseTest, TheBuildingIsHeldOnItsTileAndOnlyConfirmCompletes)
{
    auto scene = std::make_shared<BuildSceneProbe>(Driver);
    // Locked in advance under the tutorial's key, so that the check below shows the scene giving
    // input back rather than finding it free.
    InputLocker->Lock(TutorSceneBase::LOCK_KEY);
    scene->Play();
    Frames(3);
    engine::GameObject& shopButton = *Game::HUD->Content->shopButton;
    EXPECT_FALSE(InputLocker->IsLockedByKey(TutorSceneBase::LOCK_KEY));
    EXPECT_TRUE(HasHand(shopButton));
    Frames(10);
    EXPECT_LT(shopButton.GetTransform().LocalScale().x, 1.0f) << "the shop button pulses";

    // Parent and sibling index are saved before the scene lifts the menu. Both are needed at the
    // end: the right parent with another index would change the drawing order among its siblings.
    engine::GameObject* menuParent = Menu().GetGameObject().Parent();
    const int menuIndex = Menu().GetGameObject().GetSiblingIndex();
    // Called before the building starts, so that the scene is already listening when the menu
    // opens and the building appears.
    scene->ListenBuildingPanel();
    auto item = ShopItemEntity::FakeShopItem(BENCH);
    ASSERT_NE(Game::Map()->Editor->StartBuildFromShop(item, engine::Vector2{}, false), nullptr);
    Frames(3);
    MapObject* building = scene->BuildMapObject();
    ASSERT_NE(building, nullptr) << "the start-build event came after the menu opened";
    EXPECT_EQ(building->Position(), BUILD_TILE);
    EXPECT_TRUE(MenuInteractable()) << "on the build tile the menu can confirm";
    EXPECT_TRUE(IsLocked(Menu().CancelButton()));
    EXPECT_TRUE(IsLocked(Menu().RotateButton()));
    EXPECT_EQ(Menu().GetGameObject().Parent(), Game::HUD->hudTopLayer.Get()) << "lifted above the blocker";
    ASSERT_NE(scene->TmpLocker(), nullptr);
    // The blocker takes the place the menu left, under the menu's former parent, while the menu
    // itself sits in the top layer.
    EXPECT_EQ(scene->TmpLocker()->Parent(), menuParent);
    EXPECT_TRUE(HasHand(Menu().ConfirmButton()->GetGameObject())) << "the hand went from the shop button to confirm";

    // The building goes ten tiles off, from x 20 to x 30. The move alone makes the menu unable to
    // confirm; the tile is restored when the scene is told of the release, which is why the
    // handler is called separately.
    building->SetPosition({30, 62}, true, true);
    EXPECT_FALSE(MenuInteractable()) << "off the tile";
    scene->OnObjectUpEvent(building);
    EXPECT_EQ(building->Position(), BUILD_TILE) << "snapped back after the release";
    EXPECT_TRUE(MenuInteractable());

    Menu().Confirm();
    Frames(3);
    EXPECT_EQ(Menu().GetGameObject().Parent(), menuParent);
    EXPECT_EQ(Menu().GetGameObject().GetSiblingIndex(), menuIndex);
    EXPECT_EQ(scene->TmpLocker(), nullptr);
    EXPECT_FALSE(IsLocked(Menu().CancelButton()));
    // The driver started at -10, so -9 means exactly one completion.
    EXPECT_EQ(Driver.PlayingStep(), -9) << "the scene completed";
    EXPECT_FALSE(building->IsTouchAvailable()) << "the map is locked again";
}

TEST_F(TutorSceneBuildBaseTest, TheBlockerStretchesInvisiblyOverItsParent)
{
    engine::GameObject& parent = engine::GameObject::Create("parent");
    // The parent gets a definite size, so that the 300 by 200 read from the blocker must come from
    // stretching over it.
    engine::RectTransform::Ensure(parent).SetSizeDelta({300.0f, 200.0f});
    engine::GameObject& locker = BuildSceneProbe::CreateTmpLocker(parent);
    EXPECT_EQ(locker.Parent(), &parent);
    const auto& rect = engine::RectTransform::Ensure(locker);
    EXPECT_EQ(rect.Size().x, 300.0f);
    EXPECT_EQ(rect.Size().y, 200.0f);
    const auto* image = locker.GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    // Zero alpha keeps the blocker unseen, while the raycast target still lets it take touches
    // meant for what lies under it.
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_TRUE(image->RaycastTarget()) << "it catches touches";
}

} // namespace
