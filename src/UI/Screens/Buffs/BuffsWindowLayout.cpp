/*
 * Static helpers that build or fill parts of a buff window from named layout nodes and reach the
 * game's global services. They hold no state, and a missing node, button, sound manager or user
 * ends in null or in no action, so a window can open with an incomplete layout.
 */
#include "UI/Screens/Buffs/BuffsWindowLayout.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonDoubleTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Buffs/BuffCard.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <exception>
#include <string>

BuffCard* BuffsWindowLayout::CardAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* place = WindowLayout::Node(root, name);
    return place != nullptr ? BuffCard::Create(*place) : nullptr;
}

ButtonDoubleTextIcon* BuffsWindowLayout::PriceButtonAt(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    // Adds the component just when the node lacks it, so asking twice for the same button doesn't
    // stack a second one.
    if (node->GetComponent<ButtonDoubleTextIcon>() == nullptr) {
        node->AddComponent<ButtonDoubleTextIcon>();
    }
    // IconButtonAt returns a more general type, and the cast gives null if the button it found is
    // of another kind.
    auto* button = dynamic_cast<ButtonDoubleTextIcon*>(WindowLayout::IconButtonAt(*node, node->Name()));
    if (button != nullptr) {
        button->text2 = WindowLayout::TextAt(*node, "text2");
    }
    return button;
}

void BuffsWindowLayout::ShowPrice(ButtonDoubleTextIcon* button, std::string_view textKey, int price)
{
    if (button == nullptr) {
        return;
    }
    button->SetText(Utils::Localize(textKey));
    button->SetText2(std::to_string(price));
    const auto crystals = Game::Static != nullptr && Game::Static->Items != nullptr
        ? Game::Static->Items->Money2() : nullptr;
    // The texts are already set by now, so missing static data or a failed load costs the icon
    // alone and the price still shows.
    if (crystals != nullptr && button->icon) {
        IconPlacer::LoadItemImage(button->icon.Get(), *crystals).Done([](auto&&) {}, [](const std::exception_ptr&) {});
    }
}

void BuffsWindowLayout::ResolveOnce(engine::Promise<bool> promise, bool value)
{
    // The first answer wins: once true is set, a later false, say from closing the window, finds
    // the promise settled and is dropped.
    if (promise.IsPending()) {
        promise.Resolve(value);
    }
}

void BuffsWindowLayout::Play(void (SoundManager::*sound)())
{
    // Takes a pointer to a SoundManager method so that the null test sits here once and callers
    // just name the sound.
    if (SoundManager* manager = Game::Sound.Get()) {
        (manager->*sound)();
    }
}

UserBuffs* BuffsWindowLayout::Buffs() { return Game::User != nullptr ? Game::User->Buffs.get() : nullptr; }
