#pragma once
// The character scripts of a location, kept on its map for the objects that
// bind or run them.

#include "Static/Story/NpcScripts/NPCScripts.h"
#include "User/Map/Components/UserMapAbstractComponent.h"

class UserMapScriptsStatic : public UserMapAbstractComponent {
public:
    void Init(NPCScripts scripts) { Scripts = std::move(scripts); }

    NPCScripts Scripts;
};
