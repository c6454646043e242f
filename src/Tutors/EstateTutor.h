#pragma once
// The estate welcome: a young man and a young woman appear beside the estate
// building, talk in three lines and vanish; the camera then moves to the
// estate, where a hand stays over the building. It plays in the map's cut
// scene "estate", ended whatever the outcome, and records "est_t" 3 at its end.
// It never leaves the controller's list: it plays at most once a game.

#include "IsoEngine/IsoCell.h"
#include "Network/Sockets/AliveGuard.h"
#include "Tutors/ITutor.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

class MapObject;
class MapObjectPersComponent;

class EstateTutor : public ITutor {
public:
    static constexpr const char* CUT_SCENE_NAME = "estate";
    // "est_t" once the welcome was shown.
    static constexpr int SHOWN = 3;

    void Start() override;
    void Dispose(bool /*needSave*/) override {}
    std::string ToString() const override { return "EstateTutor"; }

    // The player's own farm is shown.
    static bool IsAtHome();
    // The server's window queue drained, then 0.5 s, then no window open.
    static engine::Promise<void> WaitForAvailable();
    void ShowPerses();
    engine::Promise<void> Tutor1Welcome();
    void HidePerses();
    engine::Promise<void> CreateHand();
    void End();
    // A staged character of the sex ("guy" or "girl") at the cell, dressed in
    // the player's clothes for it; null without a map.
    MapObjectPersComponent* CreatePers(const std::string& sex, IsoCell position);

    // The staged characters' map objects (their character component is a
    // MapObjectStoryPersComponent); empty once hidden or gone with the map.
    engine::Handle<MapObject> Guy;
    engine::Handle<MapObject> Girl;
    engine::Handle<MapObject> Estate;

private:
    engine::Promise<void> PlayWelcome();
    AliveGuard _alive;
};
