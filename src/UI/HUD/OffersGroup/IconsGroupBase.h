#pragma once
// A HUD slot that folds several offer icons into one place. It is shown only
// while it holds active icons, keeps its alarm badge in step every second and
// lets its kinds decide what the alarm means and how they lay icons out.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class LayoutGroup;
} // namespace engine

class OfferIcon;

class IconsGroupBase : public engine::Component {
public:
    enum class Position { AlwaysTop = 0, AlwaysBottom = 1 };

    static constexpr float TIMER_PERIOD = 1.0f;

    engine::Handle<engine::LayoutGroup> panelContent;
    engine::Handle<engine::GameObject> alarmPanel;
    Position position = Position::AlwaysTop;

    // The active icons under the content, in child order.
    std::vector<OfferIcon*> Icons() const;
    int IconsCount() const { return static_cast<int>(Icons().size()); }

    virtual bool NeedShowAlarm() const = 0;
    virtual void OnUpdate() = 0;
    virtual void OnTimer() = 0;
    virtual void AddContent(OfferIcon& content);

    void TimerTick();
    void UpdateVisual();
    void CheckAlarm();

protected:
    void Start() override;
    void OnDestroy() override { _timer.Dispose(); }

private:
    engine::Disposable _timer;
};
