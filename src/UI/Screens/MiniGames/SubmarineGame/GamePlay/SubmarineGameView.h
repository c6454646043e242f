#pragma once
// Draws a submarine run: the scroll container that follows the submarine, the
// catapult, the background with its boundaries, the player container and the
// items container. Each step of the controller calls OnEnterFrame, which
// updates the parts in a fixed order.

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

#include <vector>

class SubmarineGameBackContainer;
class SubmarineGameCatapult;
class SubmarineGameController;
class SubmarineGameDistanceMarkContainer;
class SubmarineGameItem;
class SubmarineGameItemsContainer;
class SubmarineGamePlayer;
class SubmarineGamePlayerContainer;
class SubmarineGameRightPlayerPlacesContainer;

namespace engine {
class BoxCollider2D;
class RectTransform;
} // namespace engine

class SubmarineGameView : public engine::Component {
public:
    static constexpr float WATER_LINE_HEIGHT = 1080;

    SubmarineGameController* Controller() const { return _controller; }
    SubmarineGameCatapult* Catapult() const { return _catapult; }
    SubmarineGamePlayerContainer* PlayerContainer() const { return _playerContainer; }
    SubmarineGameItemsContainer* ItemsContainer() const { return _itemsContainer; }
    SubmarineGameDistanceMarkContainer* DistanceMarkContainer() const { return _distanceMarkContainer; }
    SubmarineGamePlayer* Player() const;
    engine::BoxCollider2D* TopBoxCollider() const;
    engine::BoxCollider2D* CrashBoxCollider() const;
    float HorizontalScrollPosition() const;
    float VerticalScrollPosition() const;

    // Where a world x stands across the view, 0 at its left edge; the view
    // covers the screen, so this is the screen's x in the run's units.
    float ScreenX(float worldX) const;
    // The width of the view in the same units.
    float ScreenWidth() const;
    float ScreenHeight() const;
    // A world point across the view, (0, 0) at its lower left corner, and back.
    engine::Vector2 ScreenPoint(engine::Vector3 world) const;
    engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    // The screen x of the right edge of a rectangle.
    float FarCornerScreenX(const engine::RectTransform& rect) const;
    // Where the catapult and the submarine stand: half the unsafe width in, plus 500.
    static float StartOffsetX();

    void AfterControllerInit();
    void OnEnterFrame(float scrollSpeed, float verticalMove);
    std::vector<SubmarineGameItem*> GetIntersectsItems();
    void UpdateMoneyCount();
    void UpdateBatteryCount();
    void UpdateDistanceCount();
    void ScrollToPlayer();
    void OnCrashComplete();
    // The screen changed size: the ruler and the right edge fit the new one.
    void OnStageResize();

    // Set with the layout.
    SubmarineGameController* _controller = nullptr;
    SubmarineGameCatapult* _catapult = nullptr;
    SubmarineGameBackContainer* _backContainer = nullptr;
    SubmarineGamePlayerContainer* _playerContainer = nullptr;
    SubmarineGameItemsContainer* _itemsContainer = nullptr;
    engine::RectTransform* _scrollContainer = nullptr;
    SubmarineGameDistanceMarkContainer* _distanceMarkContainer = nullptr;
    SubmarineGameRightPlayerPlacesContainer* _rightPlayerPlacesContainer = nullptr;

protected:
    void OnDestroy() override;

private:
    engine::Disposable _resizeListener;
};
