/*
 * Shows the party's farewell and drives its character. Of opens no second window while the current
 * screen is already this one; OnAwake binds the template's nodes and the closing click, then
 * OnStart plays the entrance followed by the idle loop.
 */
#include "UI/Screens/Party/PartyEndWindow.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

PartyEndWindow* PartyEndWindow::Of()
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr || dynamic_cast<PartyEndWindow*>(windows->CurrentScreen.Value().Get()) != nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyEndWindow>(false, [](PartyEndWindow& window) { window.Init(); }, true);
}

void PartyEndWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    scrollContent = WindowLayout::Node(root, "scrollContent");
    influenceStars = WindowLayout::TextAt(root, "influenceStars");
    desc = WindowLayout::TextAt(root, "desc");
    button = WindowLayout::BasicButtonAt(root, "button");
    character = WindowLayout::Node(root, "character");
    if (button.Get() != nullptr) {
        // The handler captures this, so the subscription is kept in _clicks and cleared in
        // OnDestroy.
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
    }
    WindowLayout::AddCloser(*this);
}

void PartyEndWindow::OnStart()
{
    AbstractWindow::OnStart();
    // A template without a character is accepted; the window then has nothing to animate.
    if (character == nullptr) {
        return;
    }
    AbstractAnimationController& animation = AnimationControllerFactory::CreateAnimationController(*character);
    // The entrance may end after the character is gone; the handle then tests false and idle is
    // not started on a dead controller.
    engine::Handle<AbstractAnimationController> player(&animation);
    animation.Play(IN).Done([player] {
        if (player) {
            player->Play(IDLE, true).Done();
        }
    });
}

void PartyEndWindow::OnDestroy()
{
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
