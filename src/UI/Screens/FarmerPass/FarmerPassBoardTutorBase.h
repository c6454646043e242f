#pragma once
// What the two thinking windows of the pass's board tutorial share: the
// player's character with a thought over a tinted background that does not
// close the window, and a blocker that keeps taps away for a second before
// the tap line pulses.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
} // namespace engine
class WindowCloser;

class FarmerPassBoardTutorBase : public AbstractWindow {
public:
    engine::Handle<engine::RectTransform> Pers;
    // The full-screen background, "Back" in the layout (Back() is the back key).
    engine::Handle<engine::Image> BackImage;
    engine::Handle<WindowCloser> BackClose;
    engine::Handle<engine::GameObject> BackBlock;
    engine::Handle<engine::RectTransform> Bubble;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Text> ClickText;
    engine::Sequence anim;
    engine::Sequence clickTextScale;

protected:
    void OnAwake() override;
    void OnDestroy() override;

    // The character, the background at `backAlpha` black, the thought of `key` and the tap line waiting.
    void ShowThought(const std::string& key, float backAlpha);
    // Shows the blocker; after a second hides it, runs `then` and shows the tap line.
    void StartDelay(std::function<void()> then);
    void StopDelay() { _delay.Dispose(); }
    void StopThought();

private:
    engine::Disposable _delay;
    engine::Tween _tint;
};
