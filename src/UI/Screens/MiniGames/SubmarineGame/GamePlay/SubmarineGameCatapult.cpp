/*
 * Turns a finger's draw into the catapult's pose and the numbers the throw is computed from.
 * OnMoveFinger sets the tilt and the draw, which SubmarineGameController reads back through
 * AngleRad and PistonRatio when it computes the arc; UpdateDotTrace then asks the controller for
 * points of that arc. OnLaunch lets the piston spring back and later fades the dots, while SetAt
 * moves the catapult and puts the dots under the parent of the player's container.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameCatapult.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineConstructor.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "Static/MiniGames/SubmarineElementLevel.h"
#include "User/MiniGames/IUserSubmarineData.h"

#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

// Without a view, a window, data or a catapult upgrade, progress stays 0 and picks the level that
// belongs to 0.
void SubmarineGameCatapult::Init()
{
    float progress = 0;
    SubmarineGameController* controller = _gameView != nullptr ? _gameView->Controller() : nullptr;
    if (controller != nullptr && controller->Win() != nullptr) {
        if (const IUserSubmarineData* data = controller->Win()->UserSubmarineData()) {
            if (const auto catapult = data->GetUpgradeCatapult()) {
                progress = catapult->Progress();
            }
        }
    }
    const int level = SubmarineConstructor::GetVisibleLevelByUpgradeLevel(progress);
    for (std::size_t i = 0; i < _stoyki.size(); ++i) {
        // Levels count from 1: level 2 shows index 1 and hides the rest.
        _stoyki[i]->SetActive(static_cast<int>(i) + 1 == level);
    }
    for (std::size_t i = 0; i < _dula.size(); ++i) {
        _dula[i]->SetActive(static_cast<int>(i) + 1 == level);
    }
}

// The dots come last because their arc depends on both the tilt of _topObject and the PistonRatio
// set just before.
void SubmarineGameCatapult::OnMoveFinger(float pistonX, float angle)
{
    if (_topObject != nullptr) {
        _topObject->SetLocalRotation(angle);
    }
    if (SubmarineGamePlayer* player = _gameView != nullptr ? _gameView->Player() : nullptr) {
        player->SetAngleDegrees(angle);
    }
    UpdateRatioByX(pistonX);
    SetPistonX(pistonX);
    UpdateDotTrace();
}

// A width halfway between the two limits gives 0.5. Nothing is clamped here, so callers have to
// pass a width within them.
void SubmarineGameCatapult::UpdateRatioByX(float x)
{
    const double ratio = (static_cast<double>(x) - SubmarineGameController::MIN_PISTON_WIDTH)
        / (SubmarineGameController::MAX_PISTON_WIDTH - SubmarineGameController::MIN_PISTON_WIDTH);
    // Kept to four places: a draw of exactly the launching ratio must launch
    // whatever the float noise of the width it went through.
    PistonRatio = static_cast<float>(std::nearbyint(ratio * 10000.0) / 10000.0);
    if (_dotTraceContainer != nullptr) {
        _dotTraceContainer->SetActive(PistonRatio > SubmarineGameController::PISTON_MIN_RATIO);
    }
}

void SubmarineGameCatapult::SetPistonX(float x)
{
    if (_piston != nullptr) {
        _piston->SetSizeDelta({x, _piston->SizeDelta().y});
    }
}

void SubmarineGameCatapult::UpdateDotTrace()
{
    SubmarineGameController* controller = _gameView != nullptr ? _gameView->Controller() : nullptr;
    if (_dotTraceContainer == nullptr || controller == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < _dotTraceContainer->ChildCount(); ++i) {
        const double x = DOTS_STEP * static_cast<double>(i);
        // getYByTime counts upwards as negative, so the sign is turned for local space. Dot 2 lies
        // at x = 80; with no launch speed the time is 0 and the dots form a flat line.
        const float y = -controller->getYByTime(controller->getDeltaTimeByX(x));
        _dotTraceContainer->GetChild(i).GetTransform().SetLocalPosition({static_cast<float>(x), y, 0});
    }
}

void SubmarineGameCatapult::AddPistonBack()
{
    UpdateRatioByX(SubmarineGameController::MIN_PISTON_WIDTH);
    SetPistonX(SubmarineGameController::MIN_PISTON_WIDTH);
}

engine::Promise<void> SubmarineGameCatapult::OnLaunch()
{
    if (_piston != nullptr) {
        engine::RectTransform* piston = _piston;
        // The tween writes the size directly, so PistonRatio keeps the launched value.
        _pistonTween.Kill();
        _pistonTween = engine::Tween::To([piston] { return piston->SizeDelta().x; },
            [piston](float width) { piston->SetSizeDelta({width, piston->SizeDelta().y}); },
            SubmarineGameController::MIN_PISTON_WIDTH, 0.1f)
                           .SetEase(engine::Ease::InQuad)
                           .SetLink(LifeToken());
    }
    engine::Handle<SubmarineGameCatapult> self(this);
    return engine::Waits::Seconds(0.05f).Then([self] {
        // This second wait isn't returned, so it doesn't delay the promise; the dots start to fade
        // about 0.55 seconds after the call.
        engine::Waits::Seconds(0.5f).Done([self] {
            if (SubmarineGameCatapult* catapult = self.Get()) {
                catapult->HideDotTrace();
            }
        });
    });
}

void SubmarineGameCatapult::HideDotTrace()
{
    auto* group = _dotTraceContainer != nullptr ? _dotTraceContainer->GetComponent<engine::CanvasGroup>() : nullptr;
    if (group == nullptr) {
        return;
    }
    _dotsFade.Kill();
    // Tied to the dots' own life, since SetAt may have put them under another parent. The fade
    // leaves the object active, so IsDotTraceShown can still be true afterwards.
    _dotsFade = engine::Tween::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 0.0f, 0.3f)
                    .SetLink(_dotTraceContainer->LifeToken());
}

void SubmarineGameCatapult::SetAt(float x)
{
    auto& rect = engine::RectTransform::Ensure(GetGameObject());
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    SubmarineGamePlayerContainer* playerContainer = _gameView != nullptr ? _gameView->PlayerContainer() : nullptr;
    if (_dotTraceContainer == nullptr || playerContainer == nullptr) {
        return;
    }
    engine::GameObject* parent = playerContainer->GetTransform().Parent() != nullptr
        ? &playerContainer->GetTransform().Parent()->GetGameObject()
        : nullptr;
    if (parent != nullptr) {
        // Read before the move, then given to the dots so that they take the player container's
        // place among the siblings.
        const int index = playerContainer->GetGameObject().GetSiblingIndex();
        _dotTraceContainer->SetParent(parent, true);
        _dotTraceContainer->SetSiblingIndex(index);
    }
}

double SubmarineGameCatapult::AngleRad() const
{
    if (_topObject == nullptr) {
        return 0;
    }
    // fmod keeps the sign of its input: -30 stays -30 and then becomes 330, while 390 becomes 30.
    double degrees = std::fmod(static_cast<double>(_topObject->LocalRotation()), 360.0);
    if (degrees < 0) {
        degrees += 360;
    }
    return degrees * std::numbers::pi / 180.0;
}

bool SubmarineGameCatapult::IsDotTraceShown() const
{
    return _dotTraceContainer != nullptr && _dotTraceContainer->ActiveSelf();
}

void SubmarineGameCatapult::OnDestroy()
{
    // _dotsFade hangs on the dots' life, not on the catapult's, so both tweens are ended here by
    // hand.
    _pistonTween.Kill();
    _dotsFade.Kill();
}
