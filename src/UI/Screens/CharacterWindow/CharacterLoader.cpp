/*
 * Loads a frame and a gendered skeleton side by side and joins them into one dressed avatar. The
 * public loaders differ just in the gender they pass to Load, which picks both the skeleton and
 * the clothes pack. Once both objects have arrived, AssembleChar nests the skeleton in the frame,
 * initialises the builder and applies the pack; only then is the frame hung under the caller's
 * parent. If the skeleton is missing or the parent has died meanwhile, whatever was loaded is
 * destroyed and the promise yields an empty handle.
 */
#include "UI/Screens/CharacterWindow/CharacterLoader.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Tutors/TutorController.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

using AvatarFrameHandle = engine::Handle<engine::GameObject>;

// The scale and position are set after the parenting because both are local to the parent. With a
// null parent the child stays where it is in the hierarchy but still gets them.
void PlaceAvatarUnder(engine::GameObject& child, engine::GameObject* parent, engine::Vector3 position)
{
    if (parent != nullptr) {
        child.SetParent(parent, false);
    }
    child.GetTransform().SetLocalScale({1, 1, 1});
    child.GetTransform().SetLocalPosition(position);
}

// A body the packs left without art carries the player's initials, as the
// player's other pictures do, so the figure still says whom it shows.
void LabelBareBody(engine::GameObject& skeleton)
{
    const UserData* user = Game::User.get();
    auto* body = Utils::GetChildComponentByName<engine::Image>(skeleton, "body");
    // A body that already has a sprite is left alone; so is a skeleton without a "body" child, or
    // any skeleton while no user is loaded.
    if (user == nullptr || body == nullptr || body->GetSprite()) {
        return;
    }
    body->SetSprite(IconStandIn::SpriteOf(IconStandIn::PLAYER_KIND, user->FullName(), user->Uid()));
}

// The skeleton goes into the frame, whose builder dresses it from the gender's pack.
AvatarFrameHandle AssembleChar(engine::GameObject* frame, engine::GameObject& skeleton, bool isMale)
{
    // A missing frame is not a failure: a bare one is made, and the builder it lacks is added
    // below. Only the skeleton is indispensable.
    if (frame == nullptr) {
        frame = &engine::GameObject::Create("PersFrame");
        engine::RectTransform::Ensure(*frame);
    }
    PlaceAvatarUnder(skeleton, frame, {0, 0, 0});
    PersBuilder* builder = frame->GetComponent<PersBuilder>();
    if (builder == nullptr) {
        builder = &frame->AddComponent<PersBuilder>();
    }
    // The builder must be given its skeleton before ResetToPack can dress it.
    builder->Init(skeleton);
    const UserData* user = Game::User.get();
    if (user != nullptr && user->Character != nullptr) {
        // The pack follows `isMale`, not the character's own gender, so LoadFemale shows the
        // girl's pack even for a male character.
        builder->ResetToPack(isMale ? user->Character->GuyPack() : user->Character->GirlPack());
    }
    // Comes after the dressing, since it looks at whether the body has a sprite by then.
    LabelBareBody(skeleton);
    return frame;
}

} // namespace

engine::Promise<AvatarFrameHandle> CharacterLoader::LoadCurrentGender(engine::GameObject* parent)
{
    // Without a user or a character the female look is loaded.
    const bool male = Game::User != nullptr && Game::User->Character != nullptr && Game::User->Character->IsMale();
    return Load(SkeletonName(male), male, parent);
}

engine::Promise<AvatarFrameHandle> CharacterLoader::LoadMale(engine::GameObject* parent)
{
    return Load(SkeletonName(true), true, parent);
}

engine::Promise<AvatarFrameHandle> CharacterLoader::LoadFemale(engine::GameObject* parent)
{
    return Load(SkeletonName(false), false, parent);
}

std::string CharacterLoader::SkeletonName(bool male)
{
    const TutorController* tutor = Game::Tutor();
    // No tutorial controller counts as a finished tutorial, so the regular skeleton is chosen.
    const bool tutorDone = tutor == nullptr || tutor->WasMainTutor();
    return male ? (tutorDone ? PERS_MALE : PERS_MALE_TUTOR) : (tutorDone ? PERS_FEMALE : PERS_FEMALE_TUTOR);
}

engine::Promise<AvatarFrameHandle> CharacterLoader::Load(const std::string& name, bool isMale, engine::GameObject* parent)
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        // Callers still get a promise they can chain on, already resolved with an empty handle.
        return engine::Promise<AvatarFrameHandle>::Resolved(AvatarFrameHandle());
    }
    // The templates are data files; the asset manager finds them once they are read.
    WindowTemplates::Load(std::string(FOLDER) + FRAME);
    WindowTemplates::Load(std::string(FOLDER) + name);
    // Both are made without a parent and put together once both have come.
    auto frame = assets->Create<engine::GameObject>(std::string(FOLDER) + FRAME, nullptr);
    auto skeleton = assets->Create<engine::GameObject>(std::string(FOLDER) + name, nullptr);
    AvatarFrameHandle parentHandle(parent);
    // Remembered apart from the handle, because an empty handle alone can't tell "no parent was
    // asked for" from "the parent died during loading". The first case still builds an avatar, the
    // second throws it away.
    const bool hasParent = parent != nullptr;
    return engine::Promise<AvatarFrameHandle>::All(std::vector<engine::Promise<AvatarFrameHandle>>{frame, skeleton})
        .Then([isMale, parentHandle, hasParent](const std::vector<AvatarFrameHandle>& loaded) {
            // The results come in the order the promises were listed above: frame at 0, skeleton
            // at 1.
            engine::GameObject* frameObject = loaded[0].Get();
            engine::GameObject* skeletonObject = loaded[1].Get();
            // Nothing else holds the two loaded objects, and they have no parent to take them
            // down, so they are destroyed here before giving up.
            if (skeletonObject == nullptr || (hasParent && !parentHandle)) {
                if (frameObject != nullptr) {
                    engine::Object::Destroy(frameObject);
                }
                if (skeletonObject != nullptr) {
                    engine::Object::Destroy(skeletonObject);
                }
                return AvatarFrameHandle();
            }
            AvatarFrameHandle assembled = AssembleChar(frameObject, *skeletonObject, isMale);
            // Not at the origin: the avatars' art is drawn for this offset.
            PlaceAvatarUnder(*assembled.Get(), parentHandle.Get(), {1, 1, 1});
            return assembled;
        });
}
