#pragma once
// The base of the rules that wait for a window to open or close: one listener
// and one waiting promise, both dropped when the rule ends.

#include "User/ActionsByRules/UserABRRuleAbstract.h"

#include "engine/core/Disposable.h"

#include <functional>
#include <optional>

class IServerLogsClip;
class WindowsController;

class UserABRWindowRule : public UserABRRuleAbstract {
public:
    using UserABRRuleAbstract::UserABRRuleAbstract;
    ~UserABRWindowRule() override { _windowListener.Dispose(); }

    void End() override;

protected:
    using Accept = std::function<bool(const IServerLogsClip&)>;

    // The windows the owning actions watch; null without a window system.
    WindowsController* Windows() const;
    // Resolved on the first window that opens (or closes) and is accepted; the
    // listener is dropped then. Fails at once without a window system.
    engine::Promise<void> WaitForWindow(bool opened, Accept accept);
    void RemoveWindowListener() { _windowListener.Dispose(); }

private:
    engine::Disposable _windowListener;
    std::optional<engine::Promise<void>> _waitCloseWindowPromise;
};
