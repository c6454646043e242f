#pragma once
// Puts the planting panel's behaviour on a copy of its layout: the panel on
// the root (renamed after the panel's class, so scripts reach
// "PlantingPanel/collect"), a crop cell on each "botPanel/dragItems" child,
// the harvest tool and the page selector on the nodes named after the fields.

namespace engine {
class GameObject;
}

class PlantingPanelTemplate {
public:
    static void Attach(engine::GameObject& root);
};
