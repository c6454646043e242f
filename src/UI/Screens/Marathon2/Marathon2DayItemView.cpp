/*
 * Fills one reward cell from an item or an entity and then trims it to the status of its day.
 * SetItem and SetEntity both clear the old entity icon, store the status, write the texts and
 * finish with SetByStatus, which hides the texts and bonus of a passed day. Skins take a path of
 * their own through SetSkinTexts, which replaces the count with a duration and chooses the bonus.
 * Bind has to run before these, as they skip parts whose handle is empty.
 */
#include "UI/Screens/Marathon2/Marathon2DayItemView.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/SkinItem.h"
#include "UI/IconPlacer.h"
#include "User/Map/UserMapObject.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace {

void SetDayItemText(const engine::Handle<engine::Text>& label, const std::string& text)
{
    if (label) {
        label->SetText(text);
    }
}

void ShowDayItemNode(engine::Component* node, bool shown)
{
    if (node != nullptr) {
        node->GetGameObject().SetActive(shown);
    }
}

// The skin-slot bonus of the current level of the player's storage the skin dresses; 0 without one.
int StorageSkinSlotsBonus(const std::string& skinType)
{
    // A missing user, map set, storage or level ends in 0 rather than a null access.
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    if (maps == nullptr) {
        return 0;
    }
    std::shared_ptr<UserMapObject> storage;
    if (skinType == SkinItem::TYPE_SILOS) {
        storage = maps->Silo();
    } else if (skinType == SkinItem::TYPE_SHED) {
        storage = maps->Shed();
    } else {
        // Any other type lands here. The caller passes just the three storage types, so in
        // practice this is the fish storage skin.
        storage = maps->FishStorage();
    }
    return storage != nullptr && storage->Level != nullptr ? storage->Level->SkinSlotsBonus : 0;
}

} // namespace

void Marathon2DayItemView::Bind()
{
    engine::GameObject& root = GetGameObject();
    _entityContainer = Utils::GetChildComponentByName<engine::RectTransform>(root, "entityContainer");
    _itemImage = Utils::GetChildComponentByName<engine::Image>(root, "itemImage");
    _rewardCount = Utils::GetChildComponentByName<engine::Text>(root, "rewardCount");
    if (auto* bonus = Utils::GetChildComponentByName<engine::RectTransform>(root, "bonusContainer")) {
        _bonusContainer = &bonus->GetGameObject();
    }
    _bonusText = Utils::GetChildComponentByName<engine::Text>(root, "bonusText");
    _rewardTimerText = Utils::GetChildComponentByName<engine::Text>(root, "rewardTimerText");
}

void Marathon2DayItemView::SetItem(const ItemCount& itemCount, DayStatus currentStatus)
{
    // The view can be filled more than once, so an entity icon left from before must go or it
    // would stay beside the item image.
    ClearEntity();
    // Stored before the texts are set, because SetSkinTexts reads it to decide on the bonus.
    _currentStatus = currentStatus;
    const std::shared_ptr<Item> item = itemCount.GetItem();
    if (_itemImage) {
        _itemImage->GetGameObject().SetActive(true);
        if (item) {
            IconPlacer::LoadItemImage(_itemImage.Get(), *item).Done();
        }
    }
    // The cast of a null item gives null, so a reward without an item takes the else branch and
    // still shows its count.
    if (const auto* skin = dynamic_cast<const SkinItem*>(item.get())) {
        SetDayItemText(_rewardCount, "");
        SetSkinTexts(*skin);
    } else {
        // A count of 5 reads "x5". The timer text is emptied as well, since an earlier skin may
        // have left its duration there.
        SetDayItemText(_rewardCount, "x" + std::to_string(itemCount.Count));
        SetDayItemText(_rewardTimerText, "");
        ShowBonus(false);
    }
    SetByStatus();
}

void Marathon2DayItemView::SetSkinTexts(const SkinItem& skin)
{
    SetDayItemText(_rewardTimerText, TextFormatting::GetStringDaysTime(skin.Time));
    // A passed day hides the bonus anyway, so the storage lookup is skipped.
    if (_currentStatus == DayStatus::Passed) {
        ShowBonus(false);
        return;
    }
    const std::string& type = skin.SkinType;
    // The first matching case wins: storage skins show slots, then a percentage above zero, then
    // the delivery text. A delivery skin with a percentage therefore shows the percentage.
    if (type == SkinItem::TYPE_SILOS || type == SkinItem::TYPE_SHED || type == SkinItem::TYPE_FISH_STORAGE) {
        ShowBonus(true);
        // A storage level with a bonus of 2 gives "+2"; a player without that storage sees "+0".
        SetDayItemText(_bonusText, "+" + std::to_string(StorageSkinSlotsBonus(type)));
    } else if (skin.SkinPercent() > 0) {
        ShowBonus(true);
        SetDayItemText(_bonusText, "+" + std::to_string(skin.GetSkinPercentInt()) + "%");
    } else if (type == SkinItem::TYPE_DELIVERY) {
        ShowBonus(true);
        SetDayItemText(_bonusText, Game::Localize("free_blank"));
    } else {
        ShowBonus(false);
    }
}

void Marathon2DayItemView::SetEntity(const EntityCount& entityCount, DayStatus currentStatus)
{
    ClearEntity();
    // SetItem turns this image on again, so the same view can switch between an item and an
    // entity.
    ShowDayItemNode(_itemImage.Get(), false);
    _currentStatus = currentStatus;
    const std::shared_ptr<Entity> entity = entityCount.Entity();
    if (_entityContainer && entity) {
        IconPlacer::InstantiateEntityIconInsideRect(*_entityContainer, entity.get(), 1, 5).Done();
    }
    SetDayItemText(_rewardCount, "x" + std::to_string(entityCount.Count));
    SetDayItemText(_rewardTimerText, "");
    ShowBonus(false);
    SetByStatus();
}

void Marathon2DayItemView::SetStatus(DayStatus status)
{
    // Leaving Passed brings back the count and timer nodes but not the bonus, which returns when
    // SetItem runs again.
    _currentStatus = status;
    SetByStatus();
}

// A taken day keeps only the icon; the bonus stays as the item or entity set it otherwise.
void Marathon2DayItemView::SetByStatus()
{
    const bool passed = _currentStatus == DayStatus::Passed;
    ShowDayItemNode(_rewardCount.Get(), !passed);
    ShowDayItemNode(_rewardTimerText.Get(), !passed);
    if (passed) {
        ShowBonus(false);
    }
}

void Marathon2DayItemView::ClearEntity()
{
    // Everything under the container is removed, so it must hold nothing but the entity icon.
    if (!_entityContainer) {
        return;
    }
    for (engine::GameObject* child : _entityContainer->GetGameObject().Children()) {
        engine::Object::Destroy(child);
    }
}

void Marathon2DayItemView::ShowBonus(bool shown)
{
    if (_bonusContainer) {
        _bonusContainer->SetActive(shown);
    }
}
