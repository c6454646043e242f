#pragma once
// An obstacle the player clears with story energy: a tap opens the gather
// bubbles around it (or clears it at once when it costs nothing), the figure
// walks over and crushes it, and the energy the crush allows is spent on it.
// A long press shows what it drops.

#include "Map/Components/MapObjectStoryComponentAbstract.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

class IsoObject;
class UiPanelBase;

class StoryObjectJungleComponent : public MapObjectStoryComponentAbstract {
public:
    bool OnClick() override;
    bool OnSimulateClick() override;
    void Create() override;
    void Destroy() override;

    // Sends the figure to crush the object, or asks for story energy when the
    // player has too little; also started from the gather bubbles.
    void StartCrashJungle();
    // The crush has ended: spends the energy it allows on the object.
    engine::Promise<void> OnEndCrash(int energy);

    // The item-info bubble of the last long press.
    engine::Handle<UiPanelBase> lastUiPanelBase;

private:
    void OnLongClick(IsoObject* pressed);
    bool CanAffordCrush() const;

    engine::Disposable _longClick;
};
