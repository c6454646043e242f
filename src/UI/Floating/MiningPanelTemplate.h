#pragma once
// Puts the mining panel's behaviour on a copy of its layout: the panel on the
// root (renamed after its class, so scripts reach "MiningPanel/drags/0"), and
// a drag button with its item view and alarm marks on each "drags" child.

namespace engine {
class GameObject;
}

class MiningPanelTemplate {
public:
    static void Attach(engine::GameObject& root);
};
