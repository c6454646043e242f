#pragma once
// One week's tab of the flower window: an active and an inactive look, an
// alarm while a reward of the week waits, and a lock for weeks not open yet.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
} // namespace engine
class ButtonText;

class OfferFlowersBookmark : public engine::Component {
public:
    engine::Handle<engine::GameObject> ActiveContainer;
    engine::Handle<engine::GameObject> InactiveContainer;
    engine::Handle<engine::GameObject> Alarm;
    engine::Handle<ButtonText> Btn;

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);
    void SetAlarm(bool needAlarm);
    void SetLock(bool needLock);
    void SetTitle(std::string title);
    void SetOnClick(std::function<void()> action);
    void UpdateState();
    void UpdateAlarm();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isSelected = false;
    bool _needAlarm = false;
    engine::CompositeDisposable _clicks;
};
