/*
 * Stateless helpers that read a production object and write to widgets handed in by the caller.
 * The widget helpers accept null pointers, so a panel can pass on whatever its layout provides,
 * whereas a wrong map object is treated as a caller's error and throws.
 */
#include "UI/Floating/ProcessPanelTexts.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectProductionAbstract.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/IconPlacer.h"
#include "UI/Panels/UiPanelBase.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <stdexcept>

MapObjectProductionAbstract& ProcessPanelTexts::CheckedProduction(const UiPanelBase& panel, MapObject* obj)
{
    // The cast also yields null for a null object, so that case throws the same exception as an
    // object of the wrong type.
    auto* production = dynamic_cast<MapObjectProductionAbstract*>(obj);
    if (production == nullptr) {
        throw std::invalid_argument(panel.ClassName() + " MapObject is not MapObjectProductionAbstract");
    }
    if (production->UserMapObject == nullptr) {
        throw std::invalid_argument(panel.ClassName() + " MapObject have not UserMapObject");
    }
    return *production;
}

void ProcessPanelTexts::ShowResult(
    const MapObjectProductionAbstract& obj, engine::Text* name, engine::Image* image, engine::Text* count)
{
    const UserMapObjectSlot* slot = obj.GetActiveOrCompletedSlot();
    const auto contract = slot != nullptr ? slot->Contract.Value() : nullptr;
    const std::optional<ItemCount> result = contract != nullptr ? contract->ShowResult() : std::nullopt;
    const std::shared_ptr<Item> item = result ? result->GetItem() : nullptr;
    // Covers an empty slot, a contract without a result and a result without an item. The widgets
    // are left untouched then, so they keep their earlier content.
    if (item == nullptr) {
        return;
    }
    SetText(name, item->Name());
    SetText(count, "+" + std::to_string(result->Count));
    if (image != nullptr) {
        // Both handlers are empty on purpose of the call: a failed load is ignored, and the name
        // and count set above stay in place.
        IconPlacer::LoadItemImage(image, *item).Done([](const std::optional<engine::Sprite>&) {}, [](const std::exception_ptr&) {});
    }
}

std::string ProcessPanelTexts::UseTimeLeft(std::int64_t left)
{
    // Negative values count as ended, so a late refresh never formats a time below zero.
    if (left <= 0) {
        return Game::Localize("premium_object_timeleft_end");
    }
    return Game::Localize("premium_object_timeleft", {TextFormatting::GetCharNumericTime(left, true, 2, true, false)});
}

void ProcessPanelTexts::PlaySoundSpeedUp()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCollectPlant();
    }
}

void ProcessPanelTexts::SetText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

void ProcessPanelTexts::Show(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// The conditional has type GameObject*, so this picks the overload above rather than calling
// itself.
void ProcessPanelTexts::Show(engine::Text* text, bool shown) { Show(text != nullptr ? &text->GetGameObject() : nullptr, shown); }
