#pragma once
// The farm editor's events: a map loaded (raised by the game once an editor
// map is shown), a quest or a script selected (raised by editor screens).
// They live for the whole run.

#include "engine/core/Event.h"

class EditorEventsSystem {
public:
    EditorEventsSystem() = delete;

    static inline engine::Event<> OnMapLoaded;
    static inline engine::Event<> OnQuestSelected;
    static inline engine::Event<> OnScriptSelected;

    static void InvokeMapLoaded() { InvokeIfHeard(OnMapLoaded); }
    static void InvokeQuestSelected() { InvokeIfHeard(OnQuestSelected); }
    static void InvokeScriptSelected() { InvokeIfHeard(OnScriptSelected); }

private:
    static void InvokeIfHeard(engine::Event<>& event)
    {
        if (event.HasHandlers()) {
            event.Invoke();
        }
    }
};
