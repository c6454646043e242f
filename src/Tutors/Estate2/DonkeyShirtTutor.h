#pragma once
// The clothing bonus of the racing animals, one saved step: the camera on the
// animal upgrader, its training base window with the window's own tutorial
// parts, one line of the young woman and a short hand on the upgrader. The
// player's character, hidden meanwhile, comes back however the tutorial ends.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include "engine/scene/Handle.h"

#include <string>

class MapObject;

class DonkeyShirtTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "estate2_donkey_shirt_tutor";
    static constexpr int STEPS_COUNT = 1;

    static bool WasTutor();
    // Not shown, on the own farm, at the upgrader's level, with a clothing hint of a racing animal due.
    static bool NeedTutor();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    engine::Promise<void> Init() override { return engine::Promise<void>::Resolved(); }
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "DonkeyShirtTutor"; }

    // The home map's animal upgrader, looked up again once the cached one has gone.
    MapObject* AnimapUpgrader();
    // The player's own character on the home map, when present.
    static void SetPlayerShown(bool shown);

private:
    engine::Handle<MapObject> _animapUpgrader;
};
