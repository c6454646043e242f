#pragma once
// The first window of the pass's board tutorial: the player's character
// thinks aloud over the car-orders board and points at the pass alarm icon.
// For a second a blocker keeps taps away; then the tap line pulses and the
// alarm icon closes this window. The icon gets the board's own click back on
// close, whichever control closed the window.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
} // namespace engine
class BasicButton;
class MapObjectOrdersBoard;
class WindowCloser;

class FarmerPassBoardTutor : public AbstractWindow {
public:
    static constexpr float BACK_ALPHA = 0.01f;

    // Closes the other windows first; the close promise, or a resolved one when refused.
    static engine::Promise<void> Of(MapObjectOrdersBoard* board);

    void Init(MapObjectOrdersBoard* board);
    void Close() override;

    engine::Handle<engine::RectTransform> Pers;
    // The full-screen background, "Back" in the layout (Back() is the back key).
    engine::Handle<engine::Image> BackImage;
    engine::Handle<WindowCloser> BackClose;
    engine::Handle<engine::GameObject> BackBlock;
    engine::Handle<engine::RectTransform> Bubble;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Text> ClickText;
    engine::Handle<BasicButton> boardWindowOpener;
    engine::Handle<MapObjectOrdersBoard> board;
    engine::Sequence anim;
    engine::Sequence clickTextScale;
    engine::Disposable subscribe;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    BasicButton* AlarmButton() const;
    void AfterDelay();

    engine::Tween _tint;
};
