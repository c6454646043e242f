/*
 * Builds a character's body and dresses it. The sex comes from the NPC clothes component if the
 * object has one, else from the player's current character, whose id is followed for changes.
 * UpdateContent loads the body asynchronously, and InstallBody makes it the map object's content,
 * dresses it and reports the content as loaded. A pack set from outside goes through the same
 * dressing step, either at once or when the body arrives.
 */
#include "Map/Components/MapObjectPersBuilderComponent.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Map/Components/MapObjectNPCClotheComponent.h"
#include "Map/MapObject.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "UI/Utils/Util.h"
#include "User/Character/UserClothesPack.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <utility>

namespace {

// Characters are dressed on the current player's own maps.
UserCharacter* DressingCharacter()
{
    return Game::User != nullptr ? Game::User->Character.get() : nullptr;
}

} // namespace

void MapObjectPersBuilderComponent::Create()
{
    MapObjectAbstractComponent::Create();
    // An NPC has its sex fixed by its own component, so it gets one body and does not follow the
    // player's character.
    if (const auto* clothe = MapObject->GetMapComponent<MapObjectNPCClotheComponent>()) {
        UpdateContent(clothe->Sex).Done();
        return;
    }
    if (UserCharacter* character = DressingCharacter()) {
        _charIdListener = character->CharId.Subscribe(_alive.Wrap([this](int charId) { UpdateContent(charId).Done(); }));
    }
}

void MapObjectPersBuilderComponent::Destroy()
{
    _charIdListener.Dispose();
    MapObjectAbstractComponent::Destroy();
}

std::string MapObjectPersBuilderComponent::BodyPath(const std::string& sex)
{
    const TutorController* tutor = Game::Tutor();
    // Without a tutor controller the main tutorial counts as done, which selects the ordinary
    // body.
    const bool tutorDone = tutor == nullptr || tutor->WasMainTutor();
    return std::string(BODY_FOLDER) + (tutorDone ? PESR_PREFIX : PESR_PREFIX_TUTOR) + sex;
}

engine::Promise<void> MapObjectPersBuilderComponent::UpdateContent(int charId) { return UpdateContent(UserCharacter::GetSex(charId)); }

engine::Promise<void> MapObjectPersBuilderComponent::UpdateContent(const std::string& sex)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const std::weak_ptr<const bool> alive = _alive.Token();
    return assets->Create<engine::GameObject>(BodyPath(sex), &MapObject->GetGameObject())
        .Then([this, alive](const engine::Handle<engine::GameObject>& body) {
            // The object went away while the body was loading. Nobody else holds the new body, so
            // it is destroyed here.
            if (alive.expired()) {
                if (body) {
                    engine::Object::Destroy(body.Get());
                }
                return;
            }
            InstallBody(body.Get());
        });
}

void MapObjectPersBuilderComponent::InstallBody(engine::GameObject* body)
{
    if (body == nullptr) {
        return;
    }
    if (MapObject->IsRotated()) {
        // Turned about the vertical axis, the body shows its mirror image.
        engine::Vector3 scale = body->GetTransform().LocalScale();
        // Only x changes sign: a scale of (1, 1, 1) becomes (-1, 1, 1), so the size stays the
        // same.
        scale.x = -scale.x;
        body->GetTransform().SetLocalScale(scale);
    }
    // CheckPersBuilder reads the object's content, so the body must be set first. Dressing comes
    // before the promise is resolved, so those waiting for the content find a dressed body.
    MapObject->SetContent(body);
    CheckPersBuilder();
    // Later bodies, such as those after a change of character, find the promise already settled
    // and must not resolve it again.
    if (MapObject->LoadContentPromise.IsPending()) {
        MapObject->LoadContentPromise.Resolve();
    }
    MapObject->UpdateAfterContent();
}

std::shared_ptr<const UserClothesPack> MapObjectPersBuilderComponent::ClothesPack() const
{
    // A pack given through SetClothesPack takes precedence over the one the player's character is
    // wearing.
    if (clothesPack != nullptr) {
        return clothesPack;
    }
    const UserCharacter* character = DressingCharacter();
    return character != nullptr ? character->CurrentPack() : nullptr;
}

void MapObjectPersBuilderComponent::SetClothesPack(std::shared_ptr<const UserClothesPack> pack)
{
    // Stored at once, so a body still loading is dressed in it on arrival. A null pack returns the
    // object to the character's current pack.
    clothesPack = std::move(pack);
    // A failed load leaves nothing to dress, so the error is dropped here.
    MapObject->LoadContentPromise.Done(_alive.Wrap([this] { CheckPersBuilder(); }), [](const std::exception_ptr&) {});
}

void MapObjectPersBuilderComponent::CheckPersBuilder()
{
    engine::GameObject* content = MapObject->Content();
    // No body yet: InstallBody calls this method again once there is one.
    if (content == nullptr) {
        return;
    }
    ::PersBuilder* builder = Util::GetOrAddComponent<::PersBuilder>(content);
    PersBuilder = builder;
    // The builder is reused when the same content is dressed again. It is tied to the content
    // first, and only then given the pack.
    builder->Init(*content);
    builder->ResetToPack(ClothesPack());
}
