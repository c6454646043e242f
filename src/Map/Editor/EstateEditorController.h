#pragma once
// The editor of the estate maps: while the player edits, the estate's
// inhabitants step aside (hidden, their scripts held) and come back when the
// editing ends; the group bubbles show while rooms are chosen, and those of a
// running build always. It also sets a group's level outside the skin choice.

#include "Map/Editor/EditorController.h"

class MapObject;
class MapObjectEditLevelWrapper;

class EstateEditorController : public EditorController {
public:
    using EditorController::EditorController;

    // Leaving the skin choice re-checks the treasury pass once the running cut
    // scene and every window have closed.
    void SetState(State state) override;
    void SetByCurrentState() override;

    // The skin selector's object: a building whose bubble is available starts
    // the skin choice with a new level edit; during the choice, the edit held;
    // none otherwise (the selector closes itself then).
    MapObjectEditLevelWrapper* SetSelectedObject(MapObject* mapObject);
    void SetSelectRegion() { SetState(State::CHOOSE_REGION); }
    // Only a region choice ends here.
    void EndSelectRegion();
    void updateVisibleObjects();
    // The characters' speech bubble shows only while nothing is edited.
    static void ShowHideDialogs(bool show);
    // The level of the group whose bubble object is mapObject, through a level
    // edit of its own; the editor's state does not change.
    void LevelFromTo(MapObject& mapObject, int fromLevel, int toLevel, bool needQuery, bool needForceBuild);
    void ShowHideNPCs(bool show);
    void ShowHideBubbles();
};
