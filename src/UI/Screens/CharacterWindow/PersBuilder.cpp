/*
 * Keeps an avatar's skins in step with a clothes pack and lets single garments be put on over the
 * outfit. Init must come first, since without a controller and a figure nothing can be dressed.
 * ResetToPack clears the skins and the slot names together and puts on the full outfit; AddSkin
 * then picks a slot by group, and SetPart swaps the skin in that slot. For a figure drawn without
 * art, the garment's name is also written over the part as text.
 */
#include "UI/Screens/CharacterWindow/PersBuilder.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Character/UserClothesPack.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string_view>
#include <utility>

namespace {

// Taken off the anchored area in total, not per side: an area 200 units wide leaves 184 for the
// text, 8 free on either side.
constexpr float TRIED_ON_INSET = 16;
constexpr float TRIED_ON_FONT_SIZE = 26;
// Where the body's caption starts, as a share of the height from the bottom: on a body 300 units
// high it is anchored from 186 to 300.
constexpr float TRIED_ON_BODY_SHARE = 0.62f;

// The part of a figure drawn without art (its body names whom it stands for)
// that wears the group: the head its headwear, the body everything else; none
// on a skeleton with art.
engine::GameObject* PersStandInPart(engine::GameObject* character, const std::string& group)
{
    if (character == nullptr || character->Find("body/caption") == nullptr) {
        return nullptr;
    }
    // Pants, boots, fists and clothes share the body with body garments, so the caption there
    // names the one put on last.
    return character->Find(group == UserClothesPack::HEAD ? UserClothesPack::HEAD : UserClothesPack::BODY);
}

// The garment's line over the part, made once: all of the head, the top of
// the body, above the figure's own caption.
engine::Text& PersStandInCaption(engine::GameObject& part)
{
    if (engine::GameObject* made = part.Find("triedOn")) {
        if (auto* text = made->GetComponent<engine::Text>()) {
            return *text;
        }
    }
    engine::GameObject& caption = engine::GameObject::Create("triedOn", &part);
    engine::RectTransform& rect = engine::RectTransform::Ensure(caption);
    rect.SetAnchors({0, part.Name() == UserClothesPack::HEAD ? 0.0f : TRIED_ON_BODY_SHARE}, {1, 1});
    rect.SetSizeDelta({-TRIED_ON_INSET, -TRIED_ON_INSET});
    rect.SetAnchoredPosition({0, 0});
    auto& text = caption.AddComponent<engine::Text>();
    text.SetFontSize(TRIED_ON_FONT_SIZE);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color{0.25f, 0.16f, 0.08f, 1});
    // The text lies over the figure and must not catch clicks meant for what is below it.
    text.SetRaycastTarget(false);
    return text;
}

} // namespace

void PersBuilder::Init(engine::GameObject& character)
{
    if (!_animController) {
        _animController = &AnimationControllerFactory::CreateAnimationController(character);
        _character = &character;
    }
}

// Taking the pack by value lets the update callback pass the builder's own _currentPack: the copy
// holds the pack while the member is replaced.
void PersBuilder::ResetToPack(std::shared_ptr<const UserClothesPack> pack)
{
    AbstractAnimationController* controller = _animController.Get();
    if (controller == nullptr) {
        return;
    }
    // Needed even when no new subscription follows: with needUpdates off, the builder would
    // otherwise go on answering updates of the earlier pack.
    _packSubscription.Dispose();
    _currentPack = std::move(pack);
    if (needUpdates && _currentPack != nullptr) {
        engine::Handle<PersBuilder> self(this);
        _packSubscription = _currentPack->OnUpdate.Subscribe([self](const UserClothesPack&) {
            if (PersBuilder* alive = self.Get()) {
                alive->ResetToPack(alive->_currentPack);
            }
        });
    }
    controller->ClearSkin();
    // The slots' names went with the cleared skins.
    headSkin.clear();
    bodySkin.clear();
    pantsSkin.clear();
    bootsSkin.clear();
    fistsSkin.clear();
    fullSkin.clear();
    ClearTriedOnWithoutArt();
    // A null pack asks for the "def" outfit, the same name SetPart falls back to when the skeleton
    // lacks the pack's outfit.
    AddSkin(UserClothesPack::CLOTHES,
        _currentPack != nullptr ? _currentPack->Get(UserClothesPack::CLOTHES) : std::string(DefaultSkinName));
    controller->UpdateSkin();
}

// Without a user or a character the avatar stays dressed as it was.
void PersBuilder::ResetToCurrent()
{
    const UserData* user = Game::User.get();
    if (user != nullptr && user->Character != nullptr) {
        ResetToPack(user->Character->CurrentPack());
    }
}

void PersBuilder::AddSkin(const std::string& icon)
{
    // The group picks the slot, the clothes name picks the skin, and the caption gets the whole
    // icon because it looks the item up by it.
    const std::string group = UserClothesPack::GetGroupFromItem(icon);
    AddSkin(group, UserClothesPack::GetClothesNameFromItem(icon));
    ShowTriedOnWithoutArt(group, icon);
}

void PersBuilder::AddSkin(const std::string& group, const std::string& name)
{
    // A garment replaces what is in its own slot and leaves the others: boots put on after pants
    // keep the pants, and the full outfit stays in fullSkin.
    if (group == UserClothesPack::HEAD) {
        SetPart(name, group, headSkin);
    } else if (group == UserClothesPack::BODY) {
        SetPart(name, group, bodySkin);
    } else if (group == UserClothesPack::PANTS) {
        SetPart(name, group, pantsSkin);
    } else if (group == UserClothesPack::BOOTS) {
        SetPart(name, group, bootsSkin);
    } else if (group == UserClothesPack::FISTS) {
        SetPart(name, group, fistsSkin);
    } else if (group == UserClothesPack::CLOTHES) {
        SetPart(name, UserClothesPack::FULL, fullSkin);
    }
}

void PersBuilder::SetPart(const std::string& name, const std::string& folder, std::string& slot)
{
    AbstractAnimationController* controller = _animController.Get();
    if (controller == nullptr) {
        return;
    }
    // The slot is the record of which skin this part wears, so the old skin has to be removed
    // before the name is overwritten.
    if (!slot.empty()) {
        controller->RemoveSkin(slot);
    }
    slot = folder + "/" + name;
    if (!controller->HasSkin(slot)) {
        GameLogger::warning(
            "skin '" + slot + "' not found in " + controller->GetGameObject().Name() + ", use " + DefaultSkinName);
        // The fallback stays in the same folder, and the slot takes the name really added, so the
        // next call removes the right skin.
        slot = folder + "/" + DefaultSkinName;
    }
    controller->AddSkin(slot);
    controller->UpdateSkin();
}

void PersBuilder::ShowTriedOnWithoutArt(const std::string& group, const std::string& icon)
{
    engine::GameObject* part = PersStandInPart(_character.Get(), group);
    if (part == nullptr) {
        return;
    }
    // An icon path loses its image prefix so that the rest can serve as the item's key; a model id
    // without the prefix is used unchanged.
    std::string code = icon;
    if (code.starts_with(UserClothesPack::IMG_PATH)) {
        code.erase(0, std::string_view(UserClothesPack::IMG_PATH).size());
    }
    const std::string name = UserClothesPack::GetClothesNameFromItem(code);
    const std::shared_ptr<Item> item = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(code) : nullptr;
    // Three cases in this order: the default garment blanks the caption, a known item gives its
    // name, and an unknown code is localized as it stands.
    PersStandInCaption(*part).SetText(name == DefaultSkinName ? std::string() : item != nullptr ? item->Name() : Utils::Localize(code));
}

void PersBuilder::ClearTriedOnWithoutArt()
{
    // These are the two parts PersStandInPart can return, so clearing both covers whichever group
    // was tried on. A skeleton with art has neither and is left alone.
    for (const char* group : {UserClothesPack::HEAD, UserClothesPack::BODY}) {
        if (engine::GameObject* part = PersStandInPart(_character.Get(), group)) {
            PersStandInCaption(*part).SetText({});
        }
    }
}

std::string PersBuilder::HeySound()
{
    const UserData* user = Game::User.get();
    const bool male = user != nullptr && user->Character != nullptr && user->Character->IsMale();
    // The upper bound is exclusive, so the draw is 1, 2 or 3; a draw of 2 gives "men_2" for a male
    // player. A missing user or character counts as not male.
    return (male ? "men_" : "girl_") + std::to_string(engine::Random::IntRange(1, 4));
}

void PersBuilder::PlaySelect()
{
    // The sound does not depend on the controller, so it can play before Init too.
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound(HeySound());
    }
    AbstractAnimationController* controller = _animController.Get();
    if (controller == nullptr) {
        return;
    }
    // The avatar may be gone when "select" ends, so the callback goes through a handle. The loop
    // is started from there because it has to follow the reaction, not replace it.
    engine::Handle<AbstractAnimationController> held(controller);
    controller->Play("select").Done(
        [held] {
            if (AbstractAnimationController* alive = held.Get()) {
                alive->Play("idle", true).Done([] {}, [](const std::exception_ptr&) {});
            }
        },
        [](const std::exception_ptr&) {});
}

// The pack is shared and may outlive the avatar, so the subscription is ended here.
void PersBuilder::OnDestroy() { _packSubscription.Dispose(); }
