/*
 * Loads an animated present into the window, plays its opening once and closes the window. Init
 * chains the two steps, and their failures all arrive at one handler that also closes, so no path
 * through the chain waits for the player. The steps share _presentAnimation, which
 * LoadRewardPresent must set before PlayOpenPresentAnim can use it.
 */
#include "UI/Screens/Estate/EstatePostmanRewardWindow.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <stdexcept>

namespace {

// Also used when the assets manager, the container or the present is missing. Init's handler
// ignores the reason and just closes.
std::exception_ptr RewardWindowGone()
{
    return std::make_exception_ptr(std::runtime_error("[EstatePostmanRewardWindow] The window is gone"));
}

} // namespace

EstatePostmanRewardWindow* EstatePostmanRewardWindow::Of() { return Of(nullptr); }

EstatePostmanRewardWindow* EstatePostmanRewardWindow::Of(WindowsController* windows)
{
    windows = windows != nullptr ? windows : Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<EstatePostmanRewardWindow>(false, [](EstatePostmanRewardWindow& window) { window.Init(); }, true);
}

void EstatePostmanRewardWindow::OnAwake()
{
    if (engine::GameObject* node = WindowLayout::Node(GetGameObject(), "_rewardPresentContainer")) {
        _rewardPresentContainer = &engine::RectTransform::Ensure(*node);
    }
    WindowLayout::AddCloser(*this);
}

void EstatePostmanRewardWindow::Init()
{
    // Loading and playing finish later, so the callbacks hold a handle and test it instead of
    // capturing this.
    engine::Handle<EstatePostmanRewardWindow> self(this);
    LoadRewardPresent()
        .Then([self] {
            // Reached only when the present has loaded; a failed load skips both the sound and the
            // animation.
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundPostmanRewardPresent();
            }
            return self ? self->PlayOpenPresentAnim() : engine::Promise<void>::Rejected(RewardWindowGone());
        })
        .Done(
            [self] {
                if (self) {
                    self->Close();
                }
            },
            // A present that could not be shown still ends the window.
            [self](const std::exception_ptr&) {
                if (self) {
                    self->Close();
                }
            });
}

engine::Promise<void> EstatePostmanRewardWindow::LoadRewardPresent()
{
    AssetsManager* assets = AssetsManager::Instance();
    // Checked up front, because the container is passed on as a raw pointer.
    if (assets == nullptr || !_rewardPresentContainer) {
        return engine::Promise<void>::Rejected(RewardWindowGone());
    }
    engine::Handle<EstatePostmanRewardWindow> self(this);
    return assets->CreateSpineGraphic(REWARD_PRESENT_PATH, _rewardPresentContainer.Get(), {}, true, {})
        .Then([self](const engine::Handle<AbstractAnimationController>& present) {
            // The load may end after the window has gone, or deliver an empty handle; either way
            // nothing is stored and the rejection leads to Init's closing handler.
            if (!self || !present) {
                return engine::Promise<void>::Rejected(RewardWindowGone());
            }
            self->_presentAnimation = present;
            // Puts the present exactly on its anchor in the container, whatever offset it was
            // created with.
            engine::RectTransform::Ensure(present->GetGameObject()).SetAnchoredPosition({0, 0});
            return engine::Promise<void>::Resolved();
        });
}

engine::Promise<void> EstatePostmanRewardWindow::PlayOpenPresentAnim()
{
    // Played without looping, so that the promise can resolve at the end of the clip and let Init
    // close the window.
    return _presentAnimation ? _presentAnimation->Play(PRESENT_OPEN_ANIM, false)
                             : engine::Promise<void>::Rejected(RewardWindowGone());
}
