#pragma once
// One day of the flower window's shown week, drawn as an animated pot:
// inactive (a later day of the current week, or a week not started), normal
// or completed. A tap on a normal or completed pot that is not selected
// selects its day in the window.

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class AbstractAnimationController;
class BasicButton;
class OfferFlowersWindow;
class UserOfferFlowersDay;

class OfferFlowersPot : public engine::Component {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_NORMAL = 1;
    static constexpr int STATE_COMPLETED = 2;

    engine::Handle<AbstractAnimationController> Anim;
    engine::Handle<BasicButton> Btn;
    const UserOfferFlowersDay* Data = nullptr;

    bool IsInactive() const { return _curState == STATE_INACTIVE; }
    bool IsNormal() const { return _curState == STATE_NORMAL; }
    bool IsCompleted() const { return _curState == STATE_COMPLETED; }
    bool IsSelected() const { return _isSelected; }
    int State() const { return _curState; }

    void SetData(const UserOfferFlowersDay* day, OfferFlowersWindow* window);
    void UpdateState(bool force);
    void OnUpdate() { UpdateState(false); }
    void SetSelected(bool selected);
    void SetState(int state);
    int CalculateState() const;
    // The take animation; resolved when the pot stands completed.
    engine::Promise<void> AnimTick();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowStateWithoutAnimation();

    bool _isSelected = false;
    OfferFlowersWindow* _win = nullptr;
    int _curState = STATE_INACTIVE;
    engine::Disposable _click;
};
