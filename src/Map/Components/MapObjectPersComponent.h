#pragma once
// Makes its map object a character: it hears taps on the map's cells and walks
// to a cell on its movement logic. Every live character of the game is listed
// in AllComponents, in creation order, so the map kinds can start them all
// after loading.

#include "Map/Components/MapObjectAbstractComponent.h"

#include "Core/TileBaseType.h"
#include "IsoEngine/IsoCell.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <limits>
#include <vector>

class MapObjectPersComponent : public MapObjectAbstractComponent {
public:
    static inline std::vector<MapObjectPersComponent*> AllComponents;

    // Paths longer than this are walked fast; the largest value means never.
    std::int32_t PathLengthToPortal = std::numeric_limits<std::int32_t>::max();
    bool NeedAutoRunScriptsPlay = true;

    void Create() override;
    void Destroy() override;

    // A tap was released on a map cell; a plain character ignores it.
    virtual void OnTileClick(IsoCell /*position*/, TileBaseType /*type*/) {}
    // Walks the owner's movement logic to the cell; rejected without one, and
    // with "NO_PATH" when no path leads there.
    virtual engine::Promise<void> MoveTo(IsoCell cell);

    // Starts an idle script unless they are switched off. The idle scripts come
    // with the model's character settings: a character whose model carries none
    // stays idle.
    void RunDefaultScript();
    // Without a script driving the character, looks for an idle one.
    void ResumeCurrentScript() { RunDefaultScript(); }

private:
    void AddListeners();

    engine::Disposable _tileUpListener;
};
