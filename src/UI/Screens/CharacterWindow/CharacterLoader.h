#pragma once
// Builds a ready, dressed avatar for the windows that show one: the skeleton
// by gender (its tutorial look until the first-session tutorial is done) put
// into the common frame, whose PersBuilder dresses it from the current
// player's pack of that gender. The loader keeps no reference to what it builds.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

class CharacterLoader {
public:
    static constexpr const char* FOLDER = "Characters/";
    // The frame template: a PersBuilder and a button.
    static constexpr const char* FRAME = "PersFrame";
    static constexpr const char* PERS_MALE = "PersMale";
    static constexpr const char* PERS_FEMALE = "PersFemale";
    static constexpr const char* PERS_MALE_TUTOR = "PersTutorMale";
    static constexpr const char* PERS_FEMALE_TUTOR = "PersTutorFemale";

    CharacterLoader() = delete;

    // The frame; an empty handle when the skeleton cannot be loaded.
    static engine::Promise<engine::Handle<engine::GameObject>> LoadCurrentGender(engine::GameObject* parent = nullptr);
    // The same for a fixed gender, dressed from that gender's pack.
    static engine::Promise<engine::Handle<engine::GameObject>> LoadMale(engine::GameObject* parent = nullptr);
    static engine::Promise<engine::Handle<engine::GameObject>> LoadFemale(engine::GameObject* parent = nullptr);
    // The skeleton's name by gender and the first-session tutorial's state.
    static std::string SkeletonName(bool male);

    static engine::Promise<engine::Handle<engine::GameObject>> Load(
        const std::string& name, bool isMale, engine::GameObject* parent);
};
