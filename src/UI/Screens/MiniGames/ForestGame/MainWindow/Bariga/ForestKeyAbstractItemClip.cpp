/*
 * Carries what the keys tab's chests share, leaving rewards, states and timing to the derived
 * chests through virtual methods. Init finds the user's forest data and then runs Draw, SetState
 * and OnTimer, so whatever a derived chest reads in those three must be set before it calls this
 * Init. Later a click goes through OnBtnClick, and a chest that pays out passes its reward, query
 * and advert functions to ShowChestWindow.
 */
#include "UI/Screens/MiniGames/ForestGame/MainWindow/Bariga/ForestKeyAbstractItemClip.h"

#include "Core/Controllers/ForestEventController.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/UserForestData.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// The skeleton's stand-in for the grey material of the picture.
constexpr engine::Color CHEST_WAIT_COLOR{0.5f, 0.5f, 0.5f, 1};

} // namespace

void ForestKeyAbstractItemClip::Init(ForestMainWindow* window, int chestType)
{
    _window = window;
    _chestType = chestType;
    // The window's own forest comes first; the current event's is used only when there is no
    // window. Either may be null, which leaves _userForestData null, so the derived chests check
    // it before each use.
    const auto room = window != nullptr ? window->CurrentForest : ForestEventController::Current();
    _userForestData = room != nullptr ? room->CurUserForestData() : nullptr;
    Draw();
    SetState(State());
    // The timer runs after SetState because a derived OnTimer may depend on _curState: the key
    // contract chest ignores the tick unless it is already in STATE_PAUSE.
    OnTimer();
}

void ForestKeyAbstractItemClip::ResetState()
{
    OnTimer();
    SetState(State());
}

void ForestKeyAbstractItemClip::Draw()
{
    if (engine::Text* desc = timeleftDesc.Get()) {
        desc->SetText(Utils::Localize(ForestEventController::EVENT_NAME() + "_free_keys_timeleft_desc"));
    }
    if (!chestAnimation) {
        BindChestAnimation();
    }
    RedrawHint();
}

void ForestKeyAbstractItemClip::BindChestAnimation()
{
    engine::Image* picture = chest.Get();
    auto* skeleton = picture != nullptr ? picture->GetGameObject().GetComponentInChildren<engine::SkeletonGraphic>(true) : nullptr;
    if (skeleton == nullptr) {
        return;
    }
    engine::GameObject& node = skeleton->GetGameObject();
    auto* controller = node.GetComponent<SpineSkeletonGraphicAnimationController>();
    // A controller already on the node is reused, so binding again does not stack a second one on
    // the same skeleton.
    if (controller == nullptr) {
        controller = &node.AddComponent<SpineSkeletonGraphicAnimationController>();
    }
    controller->Init(skeleton);
    chestAnimation = engine::Handle<SpineSkeletonGraphicAnimationController>(controller);
}

void ForestKeyAbstractItemClip::RedrawHint()
{
    BasicButton* info = infoBtn.Get();
    if (info == nullptr) {
        return;
    }
    // The callback outlives this call, so it holds a handle instead of `this`. It asks for
    // rewardItems when it runs, and gives an empty list if the clip has gone by then.
    const engine::Handle<ForestKeyAbstractItemClip> self(this);
    HintBuilder::SetupOnClick<HintMiniGameBox>(info->GetGameObject(),
        [self](HintMiniGameBox& hint) {
            const ForestKeyAbstractItemClip* clip = self.Get();
            hint.SetData(HintMiniGameBoxData(clip != nullptr ? clip->rewardItems() : std::vector<ItemCount>{}, nullptr));
        },
        nullptr, "HintMiniGameBox")
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, 0)
        .SetDelayAppear(false)
        .SetDelayHide(false);
}

void ForestKeyAbstractItemClip::OnBtnClick()
{
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(_window);
    }
}

engine::Promise<void> ForestKeyAbstractItemClip::ShowChestWindow(
    std::vector<ItemCount> reward, std::function<engine::Promise<void>()> sendQuery, ShowAd showAd)
{
    const int point = _adType;
    YouGotItemsWindow::ShowAdFunction advert;
    // An empty showAd leaves advert empty too; wrapping it regardless would produce a function
    // that looks usable and throws when called.
    if (showAd) {
        advert = [showAd = std::move(showAd)](YouGotItemsWindow::AdAction success, YouGotItemsWindow::AdAction failure) {
            showAd(std::move(success), std::move(failure));
        };
    }
    const auto haveAd = [point] {
        const AdvertisingController* adverts = Game::AdvertisingController();
        return adverts != nullptr && adverts->IsRewardAvailable(point, false);
    };
    // The reward window opens in the lobby's stack.
    WindowsController* windows = _window != nullptr && _window->Controller ? _window->Controller.Get() : Game::Windows();
    // With no controller to open the window, the promise resolves at once and sendQuery is never
    // called; a caller's chain simply goes on.
    if (windows == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return YouGotItemsWindow::Of(*windows, std::move(reward), YouGotItemsWindow::TYPE_REWARD, std::move(sendQuery),
        std::move(advert), haveAd, point, true, true);
}

void ForestKeyAbstractItemClip::ShowTopPanel(bool shown)
{
    engine::GameObject* panel = topPanel.Get();
    if (panel == nullptr || _isTopPanelVisible == shown) {
        return;
    }
    // The flag changes before the fade ends, so a repeated call with the same value does not
    // restart it. It starts as true, which makes a first ShowTopPanel(true) do nothing.
    _isTopPanelVisible = shown;
    Utils::FadeAndDisable(*panel, shown, FADE_TIME, true).Done();
}

void ForestKeyAbstractItemClip::AnimateChest(bool ready, const std::string& readyAnimation)
{
    if (engine::Image* picture = chest.Get()) {
        picture->SetMaterial(ready ? engine::UiMaterial::Normal : engine::UiMaterial::Grey);
    }
    SpineSkeletonGraphicAnimationController* animation = chestAnimation.Get();
    if (animation == nullptr) {
        return;
    }
    if (ready) {
        // Waiting left the skeleton tinted at half brightness, so the colour goes back to white
        // along with the looped animation.
        animation->SetColor(engine::Color::White());
        animation->Play(readyAnimation, true).Done();
        return;
    }
    animation->Pause();
    animation->SetColor(CHEST_WAIT_COLOR);
}

void ForestKeyAbstractItemClip::Show(engine::GameObject* node, bool shown)
{
    // Null is accepted so that callers can pass the result of a handle's Get() straight in.
    if (node != nullptr) {
        node->SetActive(shown);
    }
}
