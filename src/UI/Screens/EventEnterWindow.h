#pragma once
// Announces a timed event before the player enters it: its title, text, two
// pictures and a live countdown, with one "ok" button. The countdown closes
// the window when the event runs out; callers go on from its close promise.

#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class ButtonText;
class EventMiniGameSchedule;
class IEvent;

class EventEnterWindow : public AbstractWindow, public IOfferWindow {
public:
    using Action = std::function<void()>;

    static constexpr const char* IMAGE_LEFT = "img_l";
    static constexpr const char* IMAGE_RIGHT = "img_r";

    // Null when the controller refused the window.
    static EventEnterWindow* Of(std::shared_ptr<IEvent> ev, Action onClick = nullptr);
    static EventEnterWindow* OfMiniGame(std::shared_ptr<EventMiniGameSchedule> eventSchedule, Action onBtnClick = nullptr);

    void Init(std::shared_ptr<IEvent> ev, bool needTimer, Action onBtnClick);
    void UpdateTimer(const IEvent& ev);

    UserOffer* Offer() const override { return nullptr; }

    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtDesc;
    engine::Handle<engine::Text> txtTimer;
    engine::Handle<engine::GameObject> timerHolder;
    engine::Handle<engine::Image> iconLeft;
    engine::Handle<engine::Image> iconRight;
    engine::Handle<engine::GameObject> btnHelp;
    engine::Handle<ButtonText> btnConfirm;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    void InitHelp(const IEvent& ev);
    void OnConfirm();

    std::shared_ptr<IEvent> _event;
    Action _onBtnClick;
    engine::CompositeDisposable _timer;
};
