#pragma once
// One way to get fuel in the lobby's fuel view: the fuel it gives, a button
// that takes or buys it and an attention marker. Its first SetState always
// draws, since it starts in no state.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

class ButtonTextIcon;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class PartySubmarineFuelItem : public engine::Component {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_READY = 0;
    static constexpr int STATE_WAIT = 1;

    virtual int State() const { return STATE_NONE; }
    virtual void Init();
    virtual void Draw() {}
    virtual void OnTimer() {}
    virtual void SetState(int /*state*/) {}
    ButtonTextIcon* Button() const { return button; }
    int CurState() const { return _curState; }

    // Set with the layout.
    ButtonTextIcon* button = nullptr;
    engine::Text* countText = nullptr;
    engine::Image* fuelImage = nullptr;
    engine::GameObject* informer = nullptr;

protected:
    void OnDestroy() override { _clicks.Clear(); }

    int _curState = STATE_NONE;
    engine::CompositeDisposable _clicks;
};
