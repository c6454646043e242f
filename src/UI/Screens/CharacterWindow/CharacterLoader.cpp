#include "UI/Screens/CharacterWindow/CharacterLoader.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Tutors/TutorController.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <string>

engine::Promise<engine::Handle<engine::GameObject>> CharacterLoader::LoadCurrentGender(engine::GameObject* parent)
{
    const bool male = Game::User != nullptr && Game::User->Character != nullptr && Game::User->Character->IsMale();
    return Load(male, parent);
}

engine::Promise<engine::Handle<engine::GameObject>> CharacterLoader::LoadMale(engine::GameObject* parent)
{
    return Load(true, parent);
}

engine::Promise<engine::Handle<engine::GameObject>> CharacterLoader::LoadFemale(engine::GameObject* parent)
{
    return Load(false, parent);
}

engine::Promise<engine::Handle<engine::GameObject>> CharacterLoader::Load(bool male, engine::GameObject* parent)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        return engine::Promise<engine::Handle<engine::GameObject>>::Resolved(engine::Handle<engine::GameObject>());
    }
    const TutorController* tutor = Game::Tutor();
    const bool tutorDone = tutor == nullptr || tutor->WasMainTutor();
    const char* name = male ? (tutorDone ? PERS_MALE : PERS_MALE_TUTOR) : (tutorDone ? PERS_FEMALE : PERS_FEMALE_TUTOR);
    return assets->Create<engine::GameObject>(std::string(FOLDER) + name, parent);
}
