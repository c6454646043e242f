#pragma once
// The farm editor's events.

#include "engine/core/Event.h"

class EditorEventsSystem {
public:
    EditorEventsSystem() = delete;

    static inline engine::Event<> MapLoaded;

    static void InvokeMapLoaded()
    {
        if (MapLoaded.HasHandlers()) {
            MapLoaded.Invoke();
        }
    }
};
