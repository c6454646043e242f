#pragma once
// The farm editor's cell choice: every object of the map is locked while it is
// installed, so that only cells answer the pointer.

#include "Map/Editor/MapEditorTouchController.h"

#include <string_view>

class MapEditorTouchTileController : public MapEditorTouchController {
public:
    static constexpr std::string_view LOCK_KEY = "lock_by_editor";

    void LockAll() const;
    void UnockAll() const;

protected:
    void Awake() override;
    void OnDisable() override;
};
