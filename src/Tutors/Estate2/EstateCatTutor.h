#pragma once
// The estate cat, two saved steps: a hand on the cat (and on its panel's feed
// button while the panel is open) until the player feeds it, then a second
// bubble about what it brings.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include "engine/scene/Handle.h"

#include <string>

class MapObjectPet;

class EstateCatTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "es_cat";
    static constexpr int STEPS_COUNT = 2;
    static constexpr const char* CAT_MODEL_ID = "pet_cat_estate";

    static bool WasTutor();
    // Not shown, on the own farm, with the estate cat on it.
    static bool NeedTutor();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    // Rejected without the cat.
    engine::Promise<void> Init() override;
    std::string ToString() const override { return "EstateCatTutor"; }

    // The map's estate cat, looked up while there is none.
    MapObjectPet* Pet();
    // Its player object has a feeding running or finished.
    bool IsPetFed();

private:
    engine::Handle<MapObjectPet> _pet;
};
