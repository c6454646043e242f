#pragma once
// The set-ups of the map process panel, one per kind of object: each fills
// the panel's getters from the object, refreshes it and starts its refresh
// every half second.

class AnimalsPanel;
class MapObject;
class MapObjectCote;
class MapObjectFruitTree;
class MapObjectProductionAbstract;
class MapProcessPanel;

class MapProgressPanelExtensions {
public:
    static constexpr float REFRESH_INTERVAL = 0.5f;

    // A field's running or completed slot.
    static MapProcessPanel& SetupForField(MapProcessPanel& panel, MapObjectProductionAbstract& field);
    // A building under construction.
    static MapProcessPanel& SetupForBuilding(MapProcessPanel& panel, MapObject& obj);
    // The tree's current running slot; the panel closes at once without one.
    static MapProcessPanel& SetupForFruitTree(MapProcessPanel& panel, MapObjectFruitTree& tree);
    // The pen's running production; the strip hides while no animal is busy
    // and a speed-up closes the animals panel that holds it.
    static MapProcessPanel& SetupForAnimal(MapProcessPanel& panel, MapObjectCote& cote, AnimalsPanel& animalsPanel);
    static void PlaySoundPurchase();
};
