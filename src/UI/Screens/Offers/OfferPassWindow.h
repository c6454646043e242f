#pragma once
// The offer pass window: a row of step views bound to the open steps of the
// pass, the first open for taking. A take plays the change: the taken step's
// check mark, the next step's unlock, the freed view refilled with the next
// step the server sent and the row sliding one slot along. A bubble lists the
// prizes of a grouped prize.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventHandlers.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine
class OPItem;
class OfferPassItemGroup;
class UserOfferPass;
class UserOfferPassThreshold;
class WindowsController;

class OfferPassWindow : public AbstractWindow, public IOfferWindow, public engine::IPointerClickHandler {
public:
    static constexpr float TITLE_ANIM_IN_TIME = 0.5f;
    static constexpr float ARROWS_ANIM_TIME = 0.5f;
    static constexpr float THRESHOLD_ANIM_IN_DELAY = 0.1f;
    static constexpr float HINT_CLOSE_TIME = 3;
    static constexpr const char* BUBBLE_PRIZE_TEMPLATE = "Windows/OfferPassBubbleItem";

    static OfferPassWindow* Of(std::shared_ptr<UserOfferPass> userOffer);
    static OfferPassWindow* Of(WindowsController& windows, std::shared_ptr<UserOfferPass> userOffer);

    void Init(std::shared_ptr<UserOfferPass> userOffer);
    // Toggles the prize bubble of a group next to `hintPosition`.
    void TurnBubble(engine::GameObject* hintPosition, const OfferPassItemGroup& group);
    // A click on the window outside the bubble closes it.
    void OnWindowClick();
    // A click on the window that no button took: outside the bubble it closes the bubble.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Close() override;
    UserOffer* Offer() const override;

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _time;
    engine::Handle<engine::Text> _description;
    std::vector<engine::Handle<OPItem>> _offerItems;
    engine::Handle<engine::CanvasGroup> _arrowsGroup;
    engine::Handle<engine::GameObject> _prizeHintObject;
    engine::Handle<engine::GameObject> _prizeHintContainer;

    // An animation sequence runs: steps ignore clicks, no expiry close, no second sequence.
    bool Locked = false;
    // Each view's place as laid out, by index.
    std::vector<engine::Vector2> OfferPoses;
    bool BubbleShown() const;
    // How many update sequences ran to the end.
    int FinishedSequences() const { return _finishedSequences; }

protected:
    void OnAwake() override;

private:
    void InitThresholds();
    void OnTimer();
    void StartAnim();
    void CheckUpdate();
    engine::Promise<void> WaitServerData();
    engine::Promise<void> AnimateStates(bool completed);
    void ReinitCompletedThresholds();
    engine::Promise<void> MoveThresholds();
    engine::Promise<void> UpdateDirtyThresholds();
    void SetArrows(float alpha);
    // Fades the arrows to `alpha` over their animation time.
    void FadeArrows(float alpha);
    // The slot of a step: its place among the open steps, none past the row.
    std::optional<std::size_t> SlotOf(const UserOfferPassThreshold& threshold) const;
    void PlaceAtSlot(OPItem& view, bool instant, float delay, std::vector<engine::Promise<void>>* moves);
    void ToggleBubble();
    void ToggleBubbleOff();
    // Fades the bubble in or out; hidden at the end of a fade-out.
    void FadeBubble(bool shown);
    void RefreshBubble(const OfferPassItemGroup& group);
    // Lays the bubble's prizes side by side and fits the bubble around them.
    void LayoutBubble();
    // Keeps the bubble inside the window's panel.
    void KeepBubbleInPanel();

    std::shared_ptr<UserOfferPass> _offer;
    engine::Disposable _timer;
    engine::Disposable _offerListener;
    engine::CompositeDisposable _clicks;
    // The pending automatic close of the bubble.
    engine::Disposable _closePanelPromise;
    // The bubble is being shown: it may still be fading.
    bool _bubbleOpen = false;
    engine::Tween _bubbleFade;
    const OfferPassItemGroup* _lastGroup = nullptr;
    std::optional<engine::Template> _prizeHintPrefab;
    int _finishedSequences = 0;
};
