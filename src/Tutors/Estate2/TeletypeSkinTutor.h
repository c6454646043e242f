#pragma once
// The teletype in its "SkinTeletype" look, one saved step: the camera goes to
// the teletype, its window opens (after the free refresh when one is due) and
// the player's character says one line over it.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include "engine/scene/Handle.h"

#include <string>

class MapObjectTeletype;

class TeletypeSkinTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "estate2_teletype_tutor";
    static constexpr int STEPS_COUNT = 1;
    static constexpr const char* SKIN_MODEL_ID = "SkinTeletype";

    static bool WasTutor();
    // Not shown, on the own farm, with the teletype skin "SkinTeletype" worn.
    static bool NeedTutor();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    engine::Promise<void> Init() override { return engine::Promise<void>::Resolved(); }
    std::string ToString() const override { return "TeletypeSkinTutor"; }

    // The home map's teletype, looked up again once the cached one has gone.
    MapObjectTeletype* Teletype();

private:
    engine::Handle<MapObjectTeletype> _teletype;
};
