#pragma once
// Loads the player's character skeleton for the windows that show it: by the
// player's gender, and its tutorial look until the first-session tutorial is
// done. Dressing it in the player's clothes comes with the avatar builder.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
} // namespace engine

class CharacterLoader {
public:
    static constexpr const char* FOLDER = "Characters/";
    static constexpr const char* PERS_MALE = "PersMale";
    static constexpr const char* PERS_FEMALE = "PersFemale";
    static constexpr const char* PERS_MALE_TUTOR = "PersTutorMale";
    static constexpr const char* PERS_FEMALE_TUTOR = "PersTutorFemale";

    CharacterLoader() = delete;

    // The skeleton under the parent; an empty handle when it cannot be loaded.
    static engine::Promise<engine::Handle<engine::GameObject>> LoadCurrentGender(engine::GameObject* parent = nullptr);
    // The same for a fixed gender.
    static engine::Promise<engine::Handle<engine::GameObject>> LoadMale(engine::GameObject* parent = nullptr);
    static engine::Promise<engine::Handle<engine::GameObject>> LoadFemale(engine::GameObject* parent = nullptr);

private:
    static engine::Promise<engine::Handle<engine::GameObject>> Load(bool male, engine::GameObject* parent);
};
