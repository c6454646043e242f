#pragma once
// The opened and closed events of a host of clips, as the behaviour log listens
// to them: the window controller's window events and the floating-panel
// manager's panel events. A handler gets null for a clip that is already gone.

#include "engine/core/Disposable.h"

#include <functional>

class IServerLogsClip;

class IServerLogsClipEvents {
public:
    using Handler = std::function<void(const IServerLogsClip*)>;

    virtual ~IServerLogsClipEvents() = default;

    // The handles stay safe to dispose after the host is gone (as those of
    // engine::Event::Subscribe are).
    virtual engine::Disposable SubscribeOpened(Handler handler) = 0;
    virtual engine::Disposable SubscribeClosed(Handler handler) = 0;
};
