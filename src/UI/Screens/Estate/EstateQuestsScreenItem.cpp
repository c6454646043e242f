/*
 * Fills one quest card and answers the carousel's questions about the estate object behind it.
 * Awake finds the card's nodes, so it has to run before Init, which follows the quest to its first
 * task, that task's map object and the object's bubble, and stores them for the price, reward,
 * picture and buttons. The build state and times are not stored: IsBuilding, BuildTime and Timer
 * ask the models at each call. They reach the bubble through LiveBubble, so a destroyed map object
 * reads as not building.
 */
#include "UI/Screens/Estate/EstateQuestsScreenItem.h"

#include "Game.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Story/Quests/LocationTask.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

void EstateQuestsScreenItem::Awake()
{
    engine::GameObject& root = GetGameObject();
    // A card may hold several groups, and SetAlpha has to reach them all for the card to fade as
    // one.
    for (engine::CanvasGroup* group : root.GetComponentsInChildren<engine::CanvasGroup>(true)) {
        CanvasGroups.emplace_back(group);
    }
    Panel = WindowLayout::BasicButtonAt(root, "Panel");
    Button = WindowLayout::BasicButtonAt(root, "Button");
    ButtonSpeedUp = WindowLayout::IconButtonAt(root, "ButtonSpeedUp");
    TextCost = WindowLayout::TextAt(root, "TextCost");
    IconCost = WindowLayout::ImageAt(root, "IconCost");
    Icon = WindowLayout::ImageAt(root, "Icon");
}

void EstateQuestsScreenItem::Init(std::shared_ptr<UserQuestLocation> quest, std::function<void()> onClick)
{
    Quest = std::move(quest);
    const LocationTask* task = Task();
    ::MapObject* object = task != nullptr ? task->MapObject() : nullptr;
    // Kept as a handle beside the raw Bubble pointer, because the handle can tell when the object
    // has died and the pointer can't.
    _object = object;
    Bubble = object != nullptr ? object->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
    // The levels come from the map that owns the quest, not from Game::Map().
    const ::UserMap* map = Quest != nullptr && Quest->Parent != nullptr ? Quest->Parent->UserMap() : nullptr;
    MapLevels = map != nullptr ? map->GetUserMapComponent<UserMapLevelsComponent>() : nullptr;

    // Read after _object and Bubble are set, since IsBuilding depends on both. The buttons are
    // chosen from this one reading, so a build that ends later leaves them as they are until Init
    // runs again.
    const bool building = IsBuilding();
    if (building) {
        ShowPrice();
    }
    ShowCost();
    LoadIcon();

    // Calling an empty std::function throws, so the wrapper turns a missing onClick into a click
    // that does nothing.
    const auto run = [onClick] {
        if (onClick) {
            onClick();
        }
    };
    if (BasicButton* panel = Panel.Get()) {
        // Cleared first, or a second Init would make one tap run two handlers. While the object is
        // being built no handler is added, so a tap on the panel can't start a speed-up by
        // accident.
        panel->onClick().Clear();
        if (!building) {
            panel->onClick().Subscribe([run](engine::Unit) { run(); });
        }
    }
    if (BasicButton* button = Button.Get()) {
        button->onClick().Clear();
        button->onClick().Subscribe([run](engine::Unit) { run(); });
        button->GetGameObject().SetActive(!building);
        WindowLayout::SetText(WindowLayout::TextAt(button->GetGameObject(), "text"), Utils::Localize(BUTTON_KEY));
    }
    if (ButtonTextIcon* speedUp = ButtonSpeedUp.Get()) {
        speedUp->SetOnDoubleClick(run, std::nullopt, 0);
        speedUp->GetGameObject().SetActive(building);
    }
}

void EstateQuestsScreenItem::ShowPrice()
{
    ButtonTextIcon* speedUp = ButtonSpeedUp.Get();
    MapObjectEstateBubbleComponent* bubble = LiveBubble();
    UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
    if (speedUp == nullptr || MapLevels == nullptr || model == nullptr) {
        return;
    }
    int price = 0;
    // An advert leaves the price at 0, and so does a missing speed-up price.
    if (!MapLevels->HasAdvertForSpeedUp()) {
        const std::optional<ItemCount> money = MapLevels->GetSpeedUpMoney(*model);
        price = money ? money->Count : 0;
    }
    const std::shared_ptr<Item> premium = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    // The amount is shown in Money2, whatever item the price itself names: a Count of 12 becomes
    // 12 of Money2. Without static data the price keeps its number but has item id 0.
    const ItemCount count = premium != nullptr ? ItemCount(premium, price) : ItemCount(0, price);
    TextFormatting::CheckAsianStringPrice(*speedUp, count, SPEED_UP_KEY, true);
}

void EstateQuestsScreenItem::ShowCost()
{
    const std::vector<ItemCount> rewards = Quest != nullptr ? Quest->RewardItems() : std::vector<ItemCount>{};
    // With no reward the text and icon keep what the layout gave them.
    if (rewards.empty()) {
        return;
    }
    // The card has room for the first reward alone: a quest that gives 50 of one item and 1 of
    // another shows 50.
    WindowLayout::SetText(TextCost, std::to_string(rewards.front().Count));
    if (const std::shared_ptr<Item> item = rewards.front().GetItem(); item != nullptr && IconCost) {
        IconPlacer::LoadItemImage(IconCost.Get(), *item).Done();
    }
}

void EstateQuestsScreenItem::LoadIcon()
{
    engine::Image* image = Icon.Get();
    if (image == nullptr) {
        return;
    }
    // Hidden until a sprite arrives, so the layout's own picture never shows for the wrong task. A
    // failed load or an empty result leaves it hidden.
    image->GetGameObject().SetActive(false);
    // The card can be removed while the picture loads, so the callback looks the image up again
    // through the handle.
    engine::Handle<engine::Image> held(image);
    // Without the task's art the card's picture names what the task asks.
    const LocationTask* task = Task();
    const std::string name = task != nullptr ? task->LocaliseName() : Utils::Localize("stand_in_task");
    IconPlacer::LoadOrStandIn(image, IconPath(), IconStandIn::PortraitOf(STAND_IN_KIND, name, IconPath()))
        .Done(
            [held](const std::optional<engine::Sprite>& sprite) {
                engine::Image* loaded = held.Get();
                if (loaded != nullptr && sprite) {
                    loaded->SetPreserveAspect(true);
                    loaded->GetGameObject().SetActive(true);
                }
            },
            [](const std::exception_ptr&) {});
}

void EstateQuestsScreenItem::SetAlpha(float value)
{
    for (const engine::Handle<engine::CanvasGroup>& group : CanvasGroups) {
        if (engine::CanvasGroup* live = group.Get()) {
            live->SetAlpha(value);
        }
    }
}

const LocationTask* EstateQuestsScreenItem::Task() const
{
    // Covers a missing quest, an empty task list and a null first task, so callers have a single
    // null to check.
    if (Quest == nullptr || Quest->AllTasks.empty() || Quest->AllTasks.front() == nullptr) {
        return nullptr;
    }
    // A first task whose static data is of another kind gives null as well; later tasks are not
    // tried.
    return dynamic_cast<const LocationTask*>(Quest->AllTasks.front()->LocationTask.get());
}

std::string EstateQuestsScreenItem::IconPath() const
{
    const LocationTask* task = Task();
    // Without a task this is the bare folder, which names no picture.
    return std::string(ICON_FOLDER) + (task != nullptr ? task->Icon : std::string());
}

MapObjectEstateBubbleComponent* EstateQuestsScreenItem::LiveBubble() const { return _object.IsAlive() ? Bubble : nullptr; }

int EstateQuestsScreenItem::BuildTime() const
{
    MapObjectEstateBubbleComponent* bubble = LiveBubble();
    UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
    const std::shared_ptr<EntityEstateLevel> level = model != nullptr ? model->GetEstateLevel() : nullptr;
    // A missing bubble, model or level counts as 0 seconds, which makes NeedBuilding false and
    // hides the screen's timer.
    return level != nullptr ? level->BuildTime : 0;
}

bool EstateQuestsScreenItem::IsBuilding() const
{
    MapObjectEstateBubbleComponent* bubble = LiveBubble();
    const UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
    return model != nullptr && model->IsBuilding();
}

std::int64_t EstateQuestsScreenItem::Timer() const
{
    MapObjectEstateBubbleComponent* bubble = LiveBubble();
    const ::UserMapObject* object = bubble != nullptr ? bubble->UserMapObject() : nullptr;
    if (MapLevels == nullptr || object == nullptr) {
        // No levels component or no user object means no timer to read. The screen takes a value
        // below 1 as "not running" and shows BuildTime.
        return -1;
    }
    return MapLevels->GetTimeLeft(object->Id);
}
