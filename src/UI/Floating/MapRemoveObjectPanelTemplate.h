#pragma once
// Puts the remove-object panel's behaviour on a copy of its layout: the panel
// on the root (renamed after its class, so scripts reach
// "MapRemoveObjectPanel/dragItem"), the tool, the energy and advert buttons and
// the count views on the nodes named after its fields.

namespace engine {
class GameObject;
}

class MapRemoveObjectPanelTemplate {
public:
    static void Attach(engine::GameObject& root);
};
