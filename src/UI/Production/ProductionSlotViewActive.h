#pragma once
// The large cell of the slot that runs now: its contract, the time left, the
// premium speed-up with its price and the remove button; "empty" without one.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

class BasicButton;
class ProductionViewBase;
class UserMapObjectSlotAbstract;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ProductionSlotViewActive : public engine::Component {
public:
    static constexpr float TIMER_SECONDS = 0.5f;

    // Set on the template.
    engine::Handle<engine::Text> timerText;
    engine::Handle<BasicButton> speedupButton;
    engine::Handle<BasicButton> removeButton;
    engine::Handle<engine::GameObject> speedupButtonBottom;
    engine::Handle<engine::Text> speedupText;
    engine::Handle<engine::Text> emptyText;
    engine::Handle<engine::Image> contractImage;

    virtual void SetSlot(UserMapObjectSlotAbstract* slot, ProductionViewBase* view);
    virtual void UpdateTime();
    UserMapObjectSlotAbstract* Slot() const { return _slot; }
    BasicButton* SpeedupButton() const { return speedupButton.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

    int lastPrice = -1;

private:
    void ShowContract();
    void SetupSpeedup(ProductionViewBase& view);
    void SetupRemove(ProductionViewBase& view);

    bool _isMainTutor = false;
    std::string _loadedPath;
    // Valid while the view that bound it rebuilds it; the view rebinds on every change.
    UserMapObjectSlotAbstract* _slot = nullptr;
    bool _needHideDiamondSpeedUp = false;
    engine::Disposable _timer;
    engine::Disposable _speedupClick;
    engine::Disposable _removeClick;
};
