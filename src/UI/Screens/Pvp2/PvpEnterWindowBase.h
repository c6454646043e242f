#pragma once
// What the contest's two entry windows share: the title, text and button, the
// time left to the schedule's end (the window closes when it runs out) and
// the button that enters the contest.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Text;
} // namespace engine
class ButtonText;
class UserPVPTime;

class PvpEnterWindowBase : public AbstractWindow {
public:
    ~PvpEnterWindowBase() override;

    void Init(std::shared_ptr<UserPVPTime> schedule);

    engine::Handle<engine::Text> title, desc, timer;
    engine::Handle<ButtonText> btn;
    std::shared_ptr<UserPVPTime> pvpTime;
    engine::Disposable TimerListener;

protected:
    void OnAwake() override;
    virtual const char* DescKey() const = 0;
    virtual const char* ButtonKey() const = 0;
    // The contest has been entered and the answer applied; the window closes after.
    virtual void OnEntered() = 0;

private:
    void OnTimer();
    void Enter();

    engine::Disposable _click;
};
