#pragma once
// The free fuel of the lobby's fuel tab: its count while it can be taken, its
// timer while it waits, nothing once the event can no longer be played.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

class BasicButton;
class ButtonText;
class SubmarineMainWindow;
class UserSubmarineData;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class SubmarineFuelFreeItemClip : public engine::Component {
public:
    static constexpr int STATE_NONE = -1;
    static constexpr int STATE_CAN_GET = 0;
    static constexpr int STATE_PAUSE = 1;
    static constexpr int STATE_ENDED = 2;
    static constexpr int AD_TYPE = 25;

    void Init(SubmarineMainWindow* window);
    void OnTimer();
    void UpdateState();
    // Sends the free-fuel command; only while the fuel can be taken.
    void Claim();

    int State() const { return _curState; }

    engine::Handle<engine::Text> text;
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> image;
    engine::Handle<engine::GameObject> timerContainer;
    engine::Handle<ButtonText> getButton;
    engine::Handle<BasicButton> _clipButton;

protected:
    void OnDestroy() override;

private:
    int StateNow() const;

    int _curState = STATE_NONE;
    SubmarineMainWindow* _window = nullptr;
    std::shared_ptr<UserSubmarineData> _submarineData;
    bool _inited = false;
    std::int64_t _lastTimeLeft = -1;
    engine::CompositeDisposable _clicks;
};
