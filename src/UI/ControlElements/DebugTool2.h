#pragma once
// Developer actions, triggered on a test scene object to try one feature at a
// time: the server window queue, a catalogue contract, an estate upgrade,
// reloads and a refresh of the player record. No game code calls them.

#include "engine/scene/Component.h"

class DebugTool2 : public engine::Component {
public:
    // The map object id of the estate on the current map.
    static constexpr int ESTATE_OBJECT_ID = 77;
    // The catalogue entity whose dynamic contract DynamiteTest writes out.
    static constexpr int DYNAMITE_ENTITY_ID = 52;

    void ProcessEnergyTest();
    // "Queue count: " and then each queued server window on its own line.
    void ServerWindowsQueueLog();
    void DynamiteTest();
    // Nothing when the current map has no object with the estate's id.
    void UpgradePomestie();
    void Reload();
    void SoftReload();
    // Applies a user record that carries only the player's uid.
    void UpdateMainUser();
};
