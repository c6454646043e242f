#pragma once
// A scene in which the player clears a preset obstacle of the starting farm
// with the removal item of its panel: a thought over the character, the hand
// on the obstacle, then the finger on the removal item with the energy removal
// greyed. The obstacle's end of removal completes the scene, also after the
// panel has gone.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

#include <string>

class DragItem;
class MapObjectPresetRemovable;
class MapRemoveObjectPanel;
class UiPanelBase;

class TutorSceneRemoveBase : public TutorSceneBase {
public:
    TutorSceneRemoveBase(int objectId, std::string bubbleThoughtsText, std::string logRemoved, TutorBegin& tutorBegin);

    engine::Promise<void> Prepare() override;
    engine::Promise<void> Free() override;

    MapObjectPresetRemovable* Removable() const { return mapObjectPresetRemovable.Get(); }

protected:
    // The thought, the hand on the obstacle; once it settled, input and the panel handlers.
    void ProcessTutor();
    virtual void OnDragSuccess(DragItem& dragItem);
    virtual void OnFinishRemove();
    void OnOpenPanel(UiPanelBase* panel);
    void OnClosePanel(UiPanelBase* panel);

    engine::Handle<MapObjectPresetRemovable> mapObjectPresetRemovable;

private:
    void ShowFingerOnRemovalItem(MapRemoveObjectPanel& panel);
    void RemoveRemoveHandlers();

    int _objectId;
    std::string _bubbleThoughtsText;
    std::string _logRemoved;
    engine::Disposable _dragSuccess;
    // One registration, however often the panel opens: a panel that closes
    // itself raises no closed event that would take the last one off.
    engine::Disposable _finishRemove;
};
