#pragma once
// One step of the offer pass window: the step's prizes, its buy button (the
// price, or "free"), a lock while it is not yet first and a check mark once
// taken. The window reuses a step view for later steps of the track.

#include "engine/core/Easing.h"
#include "engine/core/Promise.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine
class ButtonTextIcon;
class OfferPassWindow;
class UserOfferPassThreshold;

enum class OPStates { None = 0, Locked = 1, Opened = 2, Completed = 3 };

class OPItem : public engine::Component {
public:
    static constexpr std::string_view LOCK_IDLE_STATE = "st_0";
    static constexpr std::string_view LOCK_UNLOCK_STATE = "st_0-1";
    static constexpr float THRESHOLD_ANIM_IN_TIME = 0.2f;
    // How long the taken step's button shrinks and its check mark grows.
    static constexpr float COMPLETE_ANIM_TIME = 1.2f;
    static constexpr float OPEN_ANIM_TIME = 0.5f;
    static constexpr std::string_view PRIZE_TEMPLATE = "Windows/OfferPassPrizeItem";

    // The view on `node`, with its children named after the fields; made once.
    static OPItem& On(engine::GameObject& node);

    engine::Handle<engine::GameObject> _completeBackground;
    engine::Handle<engine::GameObject> _background;
    engine::Handle<engine::GameObject> _layoutContainer;
    engine::Handle<ButtonTextIcon> _buyButton;
    engine::Handle<engine::GameObject> _galka;
    engine::Handle<engine::GameObject> _lockIcon;

    std::shared_ptr<UserOfferPassThreshold> Threshold;
    OfferPassWindow* Parent = nullptr;
    bool Dirty = false;

    OPStates State() const { return _state; }
    OPStates StateCalculate() const;
    bool NeedUpdate() const { return _state != StateCalculate() || Dirty; }
    // The lock or unlock animation last asked for; empty when none plays.
    std::string_view LockAnimation() const { return _lockAnimation; }

    void Init(OfferPassWindow& parent, std::shared_ptr<UserOfferPassThreshold> threshold, bool updateContent);
    void UpdateContentIfDirty();
    engine::Promise<void> UpdateState(bool instant);
    engine::Promise<void> UpdateByPosition(engine::Vector2 position, bool instant, float delay);
    engine::Promise<void> DoShowScaleAnim(float delay);
    engine::Promise<void> DoHideScaleAnim(float delay);
    void InitButton();
    void UpdatePrize();
    void OnBuyClick();
    // A header-and-text hint shown when the picture is pressed.
    static void LoadHint(engine::GameObject& picture, std::string header, std::string text);

private:
    engine::Promise<void> UpdateByState(bool instant);
    // Scales the view to `to` over the step's animation time after `delay`; resolves at its end.
    engine::Promise<void> ScaleAnim(engine::Vector3 to, float delay, engine::Ease ease);
    void SetButtonLocked(bool locked);
    // The canvas group of the open and completed look, added when the layout has none.
    engine::CanvasGroup* CompleteLook();
    void SetCompleteLookAlpha(float alpha);
    // The shrunk button gives way to the check mark, which grows in.
    void ShowCheckMark();

    OPStates _state = OPStates::None;
    std::string_view _lockAnimation;
    std::optional<engine::Template> _prizePrefab;
    engine::Tween _buttonShrink;
};
