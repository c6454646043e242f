#pragma once
// The numbered hint of the pass tutorials over the pass window: the player's
// character thinks a line while a blocker keeps taps away for a second. Step 3
// borrows the take button of the first threshold and step 4 the progress
// backgrounds of the first two; both go back to their views on close, the
// take button with its own click listeners.

#include "UI/Screens/Tutors/TutorBorrowedControls.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
} // namespace engine
class BasicButton;
class FarmerPassItemView;

class FarmerPassWindowTutor : public AbstractWindow {
public:
    static constexpr int TAKE_STEP = 3;
    static constexpr int PROGRESS_STEP = 4;
    static constexpr const char* TEXT_KEY_PREFIX = "tutor_fp3_";

    // Over the open windows, minimising none; its close promise, or a resolved one when refused.
    static engine::Promise<void> Of(int step, const std::string& text, const std::vector<std::string>& localizeArgs);

    void Init(int step, const std::string& text, const std::vector<std::string>& localizeArgs);
    void Close() override;

    engine::Handle<engine::RectTransform> Pers;
    engine::Handle<engine::GameObject> BackBlocker;
    // Dims the pass window in the take step, so the borrowed take button is the one left to tap.
    engine::Handle<engine::GameObject> BackImage;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Text> ClickText;
    engine::Handle<BasicButton> continueTutor;
    int step = 0;
    // The open pass window's threshold views, in steps 3 and 4.
    std::vector<engine::Handle<FarmerPassItemView>> window;
    engine::Promise<void> closePromise;
    engine::Sequence anim;
    engine::Sequence Tween;

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    FarmerPassItemView* Item(std::size_t index) const;
    BasicButton* TakeButton() const;
    void GiveBack();
    void BorrowTakeButton();
    // Shows the pointer beside the borrowed take button, aimed at it.
    void PointAtTakeButton();
    void AfterDelay();
    void Take();

    std::function<void()> _afterDelay;
    TutorBorrowedControls _borrowed;
    // The take button's own listeners, put aside while the hint holds the button.
    std::shared_ptr<engine::Subject<engine::Unit>> _takeListeners;
    engine::CompositeDisposable _clicks;
    engine::Disposable _delay;
    engine::Tween _tint;
};
