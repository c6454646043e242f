#pragma once
// The PvP airship tutorial's bubble over the contest's rating and airship
// windows: the step of TutorPVP::Step (1 to 5) picks the text, the bubble's
// place and the controls borrowed from the window below, which go back before
// the next step borrows its own and when the window closes. Steps 2 and 3 go
// on in place to the next step; the others close through a borrowed button or
// the window's own.

#include "UI/Screens/Tutors/TutorBorrowedControls.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class Text;
} // namespace engine
class ButtonText;
class PvpAirshipWindow;
class PvpRatingWindow;

class PVPAirshipWindowTutor : public AbstractWindow {
public:
    static constexpr const char* TEXT_KEY_PREFIX = "pvp_2_tutor_text_";
    static constexpr int FIRST_STEP = 1;
    static constexpr int LAST_STEP = 5;
    // The page that takes over the airship window's send button.
    static constexpr int SEND_STEP = 4;

    // The close promise, or a resolved one when refused.
    static engine::Promise<void> Of(PvpAirshipWindow* window);
    static engine::Promise<void> Of(PvpRatingWindow* window);

    void Init(PvpRatingWindow* rating, PvpAirshipWindow* airship);
    void OnNextClick();
    // Gives back what the current step borrowed.
    void ClearTutor();
    void Close() override;

    engine::Handle<engine::RectTransform> Pers;
    engine::Handle<engine::RectTransform> Bubble;
    engine::Handle<engine::Button> BackClose;
    engine::Handle<engine::GameObject> Back;
    engine::Handle<engine::GameObject> BackBtn;
    engine::Handle<ButtonText> nextBtn;
    engine::Handle<engine::Text> Text;
    std::vector<engine::Handle<engine::RectTransform>> BubblePos;
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
    engine::Promise<void> closePromise;
    engine::Handle<PvpAirshipWindow> airWindow;
    engine::Handle<PvpRatingWindow> ratingWindow;
    engine::Sequence anim;

protected:
    void OnAwake() override;

private:
    static engine::Promise<void> Open(PvpRatingWindow* rating, PvpAirshipWindow* airship);
    void PlaceBubble(int step);
    void BorrowForStep(int step);
    // The borrowed button's added click closes this window; it ends with the step.
    void CloseOnBorrowedClick(ButtonText* button);
    void ShowDeliveryTime();

    TutorBorrowedControls _borrowed;
    // The clicks this step added to the window's own and to borrowed buttons.
    engine::CompositeDisposable _clicks;
    // The layout's backdrop close, switched off while the tutorial shows.
    engine::Disposable _backClose;
};
