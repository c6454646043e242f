#pragma once
// The floating panels over map objects, in the main scene. The map-object
// panels are not built yet: the variable-panel host holds none, and no panel
// ever opens for the behaviour log to hear of.

#include "Network/Logs/IServerLogsClipEvents.h"
#include "UI/Floating/VariablePanelLoader.h"

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>

class FloatingPanelsManager : public engine::Component, public IServerLogsClipEvents {
public:
    // The variable-panel host, made on first use.
    VariablePanelLoader* VariablePanelInstance();

    engine::Disposable SubscribeOpened(Handler handler) override { return _opened.Subscribe(std::move(handler)); }
    engine::Disposable SubscribeClosed(Handler handler) override { return _closed.Subscribe(std::move(handler)); }

protected:
    // The host the manager makes; panels of other kinds replace it.
    virtual std::unique_ptr<VariablePanelLoader> MakeVariablePanel() { return std::make_unique<VariablePanelLoader>(); }

private:
    std::unique_ptr<VariablePanelLoader> _variablePanel;
    engine::Event<const IServerLogsClip*> _opened;
    engine::Event<const IServerLogsClip*> _closed;
};
