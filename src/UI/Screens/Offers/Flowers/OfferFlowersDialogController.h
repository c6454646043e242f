#pragma once
// Plays the flower event's start and end dialogues of each week that are due,
// in their fixed order, while the flower window is open; the window cannot
// close meanwhile. Each dialogue is shown once per player (the offer keeps the
// flags). A call during a run, or while disabled, resolves at once.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

class AbstractWindow;
class UserOfferFlowers;

class OfferFlowersDialogController {
public:
    using Callback = std::function<void()>;

    OfferFlowersDialogController(AbstractWindow* win, std::shared_ptr<UserOfferFlowers> userOffer);

    // `afterEndCallback` runs once, after the first end side that was shown.
    engine::Promise<void> CheckStartEndDialogs(Callback afterEndCallback);
    void SetDisabled(bool disabled) { _disabled = disabled; }
    bool IsDisabled() const { return _disabled; }
    bool IsRunning() const { return _alreadyStarted; }

private:
    struct Run;

    // The dialogues of one side of a week, one after the other.
    static engine::Promise<void> RunDialogs(int week, bool isEnd);
    engine::Promise<void> Check(const std::shared_ptr<Run>& run, int week, bool isEnd);
    void SetCanClose(bool canClose);

    engine::Handle<AbstractWindow> _win;
    std::shared_ptr<UserOfferFlowers> _userOffer;
    bool _disabled = false;
    bool _alreadyStarted = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
