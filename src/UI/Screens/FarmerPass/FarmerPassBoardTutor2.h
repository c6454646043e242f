#pragma once
// The last window of the pass's board tutorial: the player's character points
// at the HUD's pass button, of which the window shows a blinking copy. The
// pass token icon plays its tutorial state meanwhile and hides one second of
// real time after the close. Opening it marks the token's step as shown.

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
class WindowCloser;

class FarmerPassBoardTutor2 : public AbstractWindow {
public:
    static constexpr float BACK_ALPHA = 0.8f;
    static constexpr float TOKEN_HIDE_DELAY = 1.0f;
    static constexpr const char* TOKEN_TUTOR_PARAMETER = "tutor";

    // Closes the other windows first; the close promise, or a resolved one when refused.
    static engine::Promise<void> Of();

    bool HideHudAll() const override { return false; }
    bool HideHudButtons() const override { return false; }
    void Init();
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
    engine::Handle<BasicButton> fpWindowOpener;
    // The copy of the HUD's pass button while it shows.
    engine::Handle<BasicButton> PassButtonCopy;
    engine::Sequence anim;
    engine::Sequence clickTextScale;

protected:
    void OnAwake() override;
    // Interactive at once, without the opening animation.
    void Start() override;
    void OnDestroy() override;

private:
    void CopyPassButton();
    void DestroyCopyAndClose();
    void AfterDelay();

    engine::Disposable _delay;
    engine::Tween _tint;
};
