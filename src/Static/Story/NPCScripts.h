#pragma once
// The character scripts of one location, by id.

#include "Static/Story/NPCScript.h"

#include <map>
#include <memory>

class NPCScripts {
public:
    void Add(std::shared_ptr<NPCScript> script);
    // None for an id the location lacks.
    std::shared_ptr<NPCScript> Get(int id) const;

private:
    std::map<int, std::shared_ptr<NPCScript>> _scripts;
};
