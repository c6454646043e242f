#pragma once
// The editor of a story island: instead of building, the player places
// dynamite on obstacles. Placing and blowing come with the dynamite itself;
// until then the island's editor has only the common states and a placement
// that places nothing.

#include "Map/Editor/EditorController.h"

class StoryDynamiteController : public EditorController {
public:
    using EditorController::EditorController;

    // Starts placing one dynamite under the editor's touch controller.
    virtual void PlaceDynamite();
};
