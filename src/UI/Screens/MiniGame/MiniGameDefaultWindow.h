#pragma once
// The base of the mini-game event windows that close themselves when an
// event's time or play time runs out, and redraw (by default: close) when the
// room moves to a new channel.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"

class MiniGameDefaultWindow : public AbstractWindow {
public:
    // Subscribes to the events' notifications; may run again.
    virtual void Init();
    virtual void RedrawByNewChannel();

protected:
    void OnDestroy() override;

private:
    void AddListeners();

    engine::CompositeDisposable _miniGameListeners;
};
