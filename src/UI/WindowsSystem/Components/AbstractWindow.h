#pragma once
// The base of every window: opened by the window controller, closed once, and
// its close promise resolves when it closes. The behaviour log names it.

#include "Network/Logs/IServerLogsClip.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>

class AbstractWindow : public IServerLogsClip {
public:
    std::optional<ServerLogsParams> LogParams() const override { return ServerLogsParams::OfWindow(this); }
    std::weak_ptr<const void> LifeToken() const override { return _life; }

    engine::Promise<void> ClosePromise() const { return _closePromise; }
    bool IsClosed() const { return !_closePromise.IsPending(); }
    // Closing twice changes nothing.
    void Close()
    {
        if (_closePromise.IsPending()) {
            _closePromise.Resolve();
        }
    }

private:
    engine::Promise<void> _closePromise;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
};
