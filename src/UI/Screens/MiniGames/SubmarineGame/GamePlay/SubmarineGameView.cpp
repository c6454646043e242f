/*
 * Joins the parts of the run's screen: it initialises them in a fixed order, passes each step on
 * to them and scrolls the scene against the submarine's movement. It also converts between world
 * positions and screen positions measured from the lower left corner of its own rectangle, which
 * the cards at the right edge use. The counters are written to the window from the controller's
 * totals, less what is still flying. Parts that are not set are skipped.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"

#include "Game.h"
#include "Static/MiniGames/SubmarineGameItemType.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Player/SubmarineGamePlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBackContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameCatapult.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMarkContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameItemsContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGamePlayerContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameRightPlayerPlacesContainer.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "engine/core/SafeArea.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

SubmarineGamePlayer* SubmarineGameView::Player() const
{
    return _playerContainer != nullptr ? _playerContainer->Player() : nullptr;
}

engine::BoxCollider2D* SubmarineGameView::TopBoxCollider() const
{
    return _backContainer != nullptr ? _backContainer->TopBoxCollider() : nullptr;
}

engine::BoxCollider2D* SubmarineGameView::CrashBoxCollider() const
{
    return _backContainer != nullptr ? _backContainer->CrashBoxCollider() : nullptr;
}

// Holds the negated x of the player container after ScrollToPlayer, so it falls as the submarine
// advances.
float SubmarineGameView::HorizontalScrollPosition() const
{
    return _scrollContainer != nullptr ? _scrollContainer->LocalPosition().x : 0.0f;
}

float SubmarineGameView::VerticalScrollPosition() const
{
    return _scrollContainer != nullptr ? _scrollContainer->LocalPosition().y : 0.0f;
}

float SubmarineGameView::ScreenX(float worldX) const
{
    const auto& rect = engine::RectTransform::Ensure(GetGameObject());
    const engine::Vector3 local = rect.InverseTransformPoint({worldX, 0, 0});
    // LocalRect().x is the left edge relative to the pivot. With a centred pivot and a width of
    // 1920 it is -960, so a local x of 0 becomes 960.
    return local.x - rect.LocalRect().x;
}

float SubmarineGameView::ScreenWidth() const { return engine::RectTransform::Ensure(GetGameObject()).Size().x; }

float SubmarineGameView::ScreenHeight() const { return engine::RectTransform::Ensure(GetGameObject()).Size().y; }

engine::Vector2 SubmarineGameView::ScreenPoint(engine::Vector3 world) const
{
    const auto& rect = engine::RectTransform::Ensure(GetGameObject());
    const engine::Vector3 local = rect.InverseTransformPoint(world);
    return {local.x - rect.LocalRect().x, local.y - rect.LocalRect().y};
}

// The inverse of ScreenPoint for points in the view's plane: the corner offset is added back
// before the transform.
engine::Vector3 SubmarineGameView::WorldPoint(engine::Vector2 screen) const
{
    const auto& rect = engine::RectTransform::Ensure(GetGameObject());
    return rect.TransformPoint({screen.x + rect.LocalRect().x, screen.y + rect.LocalRect().y, 0});
}

float SubmarineGameView::FarCornerScreenX(const engine::RectTransform& rect) const
{
    // Takes the largest x of all the corners, so the result also holds for a rotated or mirrored
    // rectangle, where no fixed corner is the rightmost.
    float right = rect.WorldCorners()[0].x;
    for (const engine::Vector3& corner : rect.WorldCorners()) {
        right = std::max(right, corner.x);
    }
    return ScreenX(right);
}

float SubmarineGameView::StartOffsetX()
{
    // Half of the width outside the safe area plus 500: a screen of 2400 with a safe width of 2200
    // gives 100 + 500 = 600.
    return (static_cast<float>(engine::Screen::Width()) - engine::SafeArea::Width()) / 2 + 500;
}

void SubmarineGameView::AfterControllerInit()
{
    if (_catapult != nullptr) {
        _catapult->Init();
    }
    if (_playerContainer != nullptr) {
        _playerContainer->AfterControllerInit();
    }
    if (_itemsContainer != nullptr) {
        _itemsContainer->AfterControllerInit();
    }
    const float x = StartOffsetX();
    if (_playerContainer != nullptr) {
        // Submarine and catapult get the same x, so they start lined up.
        _playerContainer->SetAt(x);
    }
    if (_catapult != nullptr) {
        _catapult->SetAt(x);
        _catapult->OnMoveFinger(SubmarineGameController::MIN_PISTON_WIDTH, 0);
    }
    // The marks come before the right-hand cards, because each card is tied to a mark that must be
    // found while the cards are built.
    if (_distanceMarkContainer != nullptr) {
        _distanceMarkContainer->AfterControllerInit();
    }
    if (_rightPlayerPlacesContainer != nullptr) {
        _rightPlayerPlacesContainer->AfterControllerInit();
    }
    UpdateMoneyCount();
    UpdateBatteryCount();
    UpdateDistanceCount();
    // Dropping the earlier subscription first keeps a repeated call from leaving two listeners.
    _resizeListener.Dispose();
    _resizeListener = Game::OnResize.Subscribe([this] { OnStageResize(); });
}

void SubmarineGameView::OnStageResize()
{
    if (_distanceMarkContainer != nullptr) {
        _distanceMarkContainer->OnStageResize();
    }
    if (_rightPlayerPlacesContainer != nullptr) {
        _rightPlayerPlacesContainer->OnStageResize();
    }
}

// The listener captures this, so it must not outlive the view.
void SubmarineGameView::OnDestroy() { _resizeListener.Dispose(); }

void SubmarineGameView::OnEnterFrame(float scrollSpeed, float verticalMove)
{
    if (_backContainer != nullptr) {
        // The colliders are resized first because the player container tests its contacts against
        // them in the next call.
        _backContainer->ResizeColliders();
    }
    if (_playerContainer != nullptr) {
        _playerContainer->OnEnterFrame(scrollSpeed, verticalMove);
    }
    // Scrolls after the move and before the remaining parts, so those work with this step's scroll
    // position.
    ScrollToPlayer();
    if (_backContainer != nullptr) {
        _backContainer->OnEnterFrame();
    }
    if (_itemsContainer != nullptr) {
        _itemsContainer->OnEnterFrame();
    }
    if (_distanceMarkContainer != nullptr) {
        _distanceMarkContainer->OnEnterFrame();
    }
    if (_rightPlayerPlacesContainer != nullptr) {
        // Runs after the marks, whose WasShowed flag decides whether a card goes, and after the
        // scroll, which affects the submarine's height on screen.
        _rightPlayerPlacesContainer->OnEnterFrame();
    }
    UpdateDistanceCount();
}

std::vector<SubmarineGameItem*> SubmarineGameView::GetIntersectsItems()
{
    if (_itemsContainer == nullptr || Player() == nullptr) {
        return {};
    }
    return _itemsContainer->GetIntersectsItems(*Player());
}

void SubmarineGameView::UpdateMoneyCount()
{
    SubmarineGameWindow* window = _controller != nullptr ? _controller->Win() : nullptr;
    if (window == nullptr || _itemsContainer == nullptr) {
        return;
    }
    // Coins still flying are held back until they arrive: 12 collected with 3 in flight shows 9.
    window->SetCoins(_controller->CollectedCoinsCount() - _itemsContainer->GetFlyingCount("coin"));
}

void SubmarineGameView::UpdateBatteryCount()
{
    SubmarineGameWindow* window = _controller != nullptr ? _controller->Win() : nullptr;
    if (window == nullptr || _itemsContainer == nullptr) {
        return;
    }
    // Every kind the controller adds to the battery at its collection, the party's big bonus too.
    int inFlight = 0;
    for (const std::string_view type : {SubmarineGameItemType::BATTERY, SubmarineGameItemType::BONUS, SubmarineGameItemType::BIG_BONUS}) {
        inFlight += _itemsContainer->GetFlyingCount(std::string(type));
    }
    // Kept at 0 or above: a battery of 5 with 8 still in flight shows 0, not -3.
    window->SetBattery(std::max(0, _controller->CurBattery() - inFlight));
}

void SubmarineGameView::UpdateDistanceCount()
{
    if (_controller != nullptr && _controller->Win() != nullptr) {
        _controller->Win()->SetDistance(_controller->CurDistanceMeters());
    }
}

void SubmarineGameView::ScrollToPlayer()
{
    if (_scrollContainer == nullptr || _playerContainer == nullptr) {
        return;
    }
    const engine::Vector3 player = _playerContainer->GetTransform().LocalPosition();
    // The scene moves opposite to the submarine. Vertically it follows only between 0 and the
    // water line: at a height of -50 the scroll stays 0, at 300 it is -300 if the water line is at
    // least that high, and above the line it stops. std::clamp needs WATER_LINE_HEIGHT not to be
    // negative.
    _scrollContainer->SetLocalPosition({-player.x, std::clamp(-player.y, -WATER_LINE_HEIGHT, 0.0f), 0});
}

void SubmarineGameView::OnCrashComplete()
{
    if (SubmarineGamePlayer* player = Player()) {
        player->OnCrashComplete();
    }
    if (_itemsContainer != nullptr) {
        _itemsContainer->OnCrashComplete();
    }
}
