#pragma once
// The window stack of the main scene. This first form keeps the open windows in
// order, closes them, and tells the behaviour log when one opens or closes; the
// windows themselves are not drawn yet.

#include "Network/Logs/IServerLogsClipEvents.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

class WindowsController : public engine::Component, public IServerLogsClipEvents {
public:
    // Puts the window on top; with `closeAllOther` the others are closed first.
    void Open(const std::shared_ptr<AbstractWindow>& window, bool closeAllOther = false);
    // Logs "CloseAllScreensPromise " and the tag, then closes every window
    // (`force` also those that refuse, which this form has none of).
    engine::Promise<void> CloseAllScreensPromise(std::string_view tag, bool force = false);

    // The windows still open, bottom first.
    std::vector<std::shared_ptr<AbstractWindow>> OpenWindows() const;

    engine::Disposable SubscribeOpened(Handler handler) override { return _opened.Subscribe(std::move(handler)); }
    engine::Disposable SubscribeClosed(Handler handler) override { return _closed.Subscribe(std::move(handler)); }

private:
    void CloseAll();

    std::vector<std::shared_ptr<AbstractWindow>> _windows;
    engine::Event<const IServerLogsClip*> _opened;
    engine::Event<const IServerLogsClip*> _closed;
};
