/*
 * Stores shared scripts in a map by their own id; a later script with the same id replaces the
 * earlier one, and null is ignored.
 */
#include "Static/Story/NPCScripts.h"

void NPCScripts::Add(std::shared_ptr<NPCScript> script)
{
    if (script != nullptr) {
        const int id = script->Id;
        _scripts[id] = std::move(script);
    }
}

std::shared_ptr<NPCScript> NPCScripts::Get(int id) const
{
    auto found = _scripts.find(id);
    return found != _scripts.end() ? found->second : nullptr;
}
