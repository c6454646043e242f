#pragma once
// The cover over the beauty salon's board while no game can be played: the
// big wait view while the end of a game is at the server, then the countdown
// to the next game with a speed-up button that needs a double click. A new
// board that arrives meanwhile is shown on the next tick.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

class BeautySaloon;
class BeautySalonWindow;
class ButtonTextIcon;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class BeautySalonWindowWaitPlug : public engine::Component {
public:
    static constexpr float TICK = 1.0f;

    // Set with the layout.
    engine::Handle<engine::GameObject> waitPlug;
    engine::Handle<engine::GameObject> waitBoard;
    engine::Handle<engine::Text> waitTitle;
    engine::Handle<engine::Text> waitTime;
    engine::Handle<engine::Text> waitTitleBig;
    ButtonTextIcon* speedupButton = nullptr;

    void Init(BeautySalonWindow* window, std::shared_ptr<BeautySaloon> saloon);
    void Turn(bool state);
    void InitPlug();
    void RemoveTimer() { _timer.Dispose(); }
    void OnTimer();
    void OnSpeedUpClick();
    void OnSalonUpdated() { _needUpdateField = true; }
    bool IsOn() const;

protected:
    void OnDestroy() override;

private:
    void ShowBigWait();
    void PutPriceOnButton();

    engine::Handle<BeautySalonWindow> _window;
    std::shared_ptr<BeautySaloon> _saloon;
    engine::Disposable _timer;
    engine::Disposable _saloonUpdate;
    bool _buttonInited = false;
    bool _needUpdateField = false;
};
