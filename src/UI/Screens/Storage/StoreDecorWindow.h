#pragma once
// Asks whether a decoration that still gives rewards goes to the store (its
// reward progress is lost there). This least form has no window yet: it logs
// the question and answers no, so such a decoration stays on the map; the
// storage screens bring the window.

#include "engine/core/Promise.h"

class AbstractWindow;
class MapObject;
class MapObjectEditorWrapper;

class StoreDecorWindow {
public:
    StoreDecorWindow() = delete;

    // True when the player stashes it; false when the window closes otherwise.
    static engine::Promise<bool> Of(MapObjectEditorWrapper& wrapper);
    static engine::Promise<bool> Of(MapObject& mapObject);
    // The object's model has a decor reward running, so storing it needs the question.
    static bool IsNeeded(const MapObject& mapObject);
    // The window is the decor store (its registered stand-in until the window is built).
    static bool IsDecorStore(const AbstractWindow& window);
};
