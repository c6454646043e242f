#pragma once
// Shows a player with enough production buildings that buildings move: the
// character stops by the nearest movable production building, thinks aloud,
// arrows mark the building, and the tutorial waits until the player starts to
// move a building or taps elsewhere. Three steps, each counted under
// "change_position_tutor"; its course goes to the server as "tut_pos" logs.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include "engine/scene/Handle.h"

class MapHome;
class MapObject;
class MapObjectPersComponent;

class ChangePositionTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "change_position_tutor";
    static constexpr int STEPS_COUNT = 3;

    // All three steps were done.
    static bool WasTutor();
    // Not done yet, on the own farm, at the settings' level, with enough production buildings.
    static bool NeedTutor();
    // The settings' CHANGE_POSITION_TUTOR_NEED_PROD.
    static int PRODUCTION_MIN_COUNT();
    // The current map when it is the own home farm, else null.
    static MapHome* Home();

    // The home farm's character, looked up once; null without a home map.
    MapObjectPersComponent* Player();
    // The movable, built production building nearest the character (the
    // map's order among equals), logged as chosen; null when there is none.
    MapObject* FindClosestMapObject();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    bool NeedCutscene() const override { return false; }
    engine::Promise<void> Init() override { return engine::Promise<void>::Resolved(); }
    std::string ToString() const override { return "ChangePositionTutor"; }

private:
    engine::Handle<MapObject> _player;
};
