#pragma once
// The editor of the estate maps: while the player edits, the estate's
// inhabitants step aside (hidden, their scripts held) and come back when the
// editing ends.

#include "Map/Editor/EditorController.h"

class EstateEditorController : public EditorController {
public:
    using EditorController::EditorController;

    void SetByCurrentState() override;

    void updateVisibleObjects();
    void ShowHideNPCs(bool show);
};
