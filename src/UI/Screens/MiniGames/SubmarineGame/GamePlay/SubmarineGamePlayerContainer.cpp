/*
 * Advances the submarine by one step per call: contacts are tested where the previous step left
 * the figure, then the figure is tilted, the container moved and the shadow refitted to the new
 * height. The container carries the travel, while the figure inside it holds the tilt and the
 * start offset. IsTopHit and IsCrashed stay readable between steps. Splashes run apart from the
 * steps, each hidden again by a timer.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "engine/core/Waits.h"
#include "engine/scene/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void SubmarineGamePlayerContainer::AfterControllerInit()
{
    SubmarineGameController* controller = _gameView != nullptr ? _gameView->Controller() : nullptr;
    if (_player != nullptr) {
        // The figure is initialised even without a controller or window, then with null data.
        _player->Init(controller != nullptr && controller->Win() != nullptr ? controller->Win()->UserSubmarineData() : nullptr);
    }
}

void SubmarineGamePlayerContainer::OnEnterFrame(float scrollSpeed, float verticalMove)
{
    if (_player == nullptr || _gameView == nullptr) {
        return;
    }
    const engine::BoxCollider2D* top = _gameView->TopBoxCollider();
    const engine::BoxCollider2D* bottom = _gameView->CrashBoxCollider();
    // Renewed on every step that gets here, whereas IsCrashed is only raised in this method and
    // stays set after the contact ends.
    IsTopHit = top != nullptr && _player->Intersects(*top);
    if (bottom != nullptr && _player->Intersects(*bottom)) {
        IsCrashed = true;
        // Cleared before the angle and the move are computed, so a figure on the crash collider
        // neither tilts nor sinks further while it slides on.
        verticalMove = 0;
    }
    // The tilt follows the direction of travel: 10 forward and 10 down gives atan(-1), which is
    // -45 degrees.
    _player->SetAngleDegrees(std::atan(static_cast<double>(verticalMove) / scrollSpeed) * 180.0 / std::numbers::pi);
    const engine::Vector3 place = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({place.x + scrollSpeed, place.y + verticalMove, 0});
    UpdateShadow();
}

// Relies on the caller having checked _player; only the shadow is checked here.
void SubmarineGamePlayerContainer::UpdateShadow()
{
    if (_shadow == nullptr) {
        return;
    }
    const engine::Vector3 container = GetTransform().LocalPosition();
    const engine::Vector3 figure = _player->GetTransform().LocalPosition();
    const engine::Vector3 shadow = _shadow->LocalPosition();
    // The figure's offset is added to the container's position because the shadow does not move
    // along with the container; its own height is kept.
    _shadow->SetLocalPosition({container.x + figure.x, shadow.y, shadow.z});
    const float d = std::fabs(shadow.y - (container.y + figure.y));
    // k is 0 up to a distance of 200 and stops at 3 from 800 on. At 400 it is 1, giving scale 4.5
    // and alpha 0.5; at 800 the scale is 7.5 and alpha rests at its floor of 0.3.
    const float k = std::min(3.0f, std::max(1.0f, d / 200) - 1);
    const float scale = 1.5f * k + 3;
    _shadow->SetLocalScale({scale, scale, 0});
    if (auto* image = _shadow->GetGameObject().GetComponent<engine::Image>()) {
        engine::Color color = image->GetColor();
        color.a = std::max(0.3f, 1 - 0.5f * k);
        image->SetColor(color);
    }
}

void SubmarineGamePlayerContainer::SetAt(float x)
{
    // Figure and shadow get the same x so that they start aligned; each keeps its own y, and a
    // missing one is skipped.
    for (engine::Transform* transform : {_player != nullptr ? &_player->GetTransform() : nullptr,
             _shadow != nullptr ? static_cast<engine::Transform*>(_shadow) : nullptr}) {
        if (transform != nullptr) {
            auto& rect = engine::RectTransform::Ensure(transform->GetGameObject());
            rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
        }
    }
}

void SubmarineGamePlayerContainer::PlaySplash(engine::GameObject* splash)
{
    const engine::BoxCollider2D* top = _gameView != nullptr ? _gameView->TopBoxCollider() : nullptr;
    engine::Transform* parent = GetTransform().Parent();
    if (splash == nullptr || top == nullptr || parent == nullptr || _player == nullptr) {
        return;
    }
    // Hung beside the container instead of inside it, so the splash stays at the spot where it was
    // played while the submarine moves on.
    splash->SetParent(&parent->GetGameObject(), true);
    splash->GetTransform().SetPosition({_player->GetTransform().Position().x, top->GetTransform().Position().y, 0});
    // The offset is applied to the local position, after the world position is set, so it counts
    // in the parent's units.
    const engine::Vector3 local = splash->GetTransform().LocalPosition();
    splash->GetTransform().SetLocalPosition({local.x, local.y - SPLASH_OFFSET_Y, local.z});
    splash->SetActive(true);
    // The splash may be destroyed before the timer ends; the handle then yields null and nothing
    // is hidden.
    engine::Handle<engine::GameObject> shown(splash);
    engine::Waits::Seconds(SPLASH_TIME).Done([shown] {
        if (engine::GameObject* object = shown.Get()) {
            object->SetActive(false);
        }
    });
}
