/*
 * Loads an aviary's inner world, fills it with the animals its owner has, and keeps one icon above
 * it. UpdateContent loads the art asynchronously; on arrival the container is made and
 * UpdateAnimals runs. On the own zoo UpdateState picks the icon from the lock state, while on a
 * friend's zoo SetAlarm offers a reward. Icons arrive later through promises, so each spawn
 * remembers _iconRequest, and StillWanted destroys those that a newer request or RemoveIcon has
 * overtaken.
 */
#include "Map/MapObjects/MapObjectAviary.h"

#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoQuadRenderer.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapPlaceholders.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Map/MapZoo.h"
#include "Map/MapObjects/Zoo/AviaryAnimal.h"
#include "Static/Drops/Drop.h"
#include "Static/Entities/EntityZooAviary.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalData.h"
#include "Static/Zoo/ZooAnimalTypes.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "User/Expedition/UserExpedition.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

namespace {

constexpr engine::Vector2 AVIARY_FRIEND_ICON_OFFSET{0.5f, -0.5f};

// The expedition of the player whose zoo holds the aviary; none without one.
const UserExpedition* ExpeditionOfOwner(const MapObject& aviary)
{
    // Goes by the owner's uid, so on a friend's zoo the animals and unlocks shown are the
    // friend's, not the player's.
    const UserData* owner = MapObjectFeatures::PlayerOfUid(MapObjectFeatures::OwnerUid(aviary));
    return owner != nullptr ? owner->Expedition.get() : nullptr;
}

std::shared_ptr<ZooAnimalType> ZooTypeOfEntity(const UserMapObject* model)
{
    // An entity of another class, or one without a zoo type, gives null; the aviary then shows no
    // animals and ComputeState reports it as locked.
    const auto* entity = model != nullptr ? dynamic_cast<const EntityZooAviary*>(model->Entity.get()) : nullptr;
    if (entity == nullptr || !entity->ZooType.has_value() || Game::Static == nullptr || Game::Static->ZooTypes == nullptr) {
        return nullptr;
    }
    return Game::Static->ZooTypes->Get(*entity->ZooType);
}

} // namespace

bool MapObjectAviary::IsOwnerCurrent() const { return MapObjectFeatures::IsOwnerCurrent(*this); }

bool MapObjectAviary::NeedFriendAlarm() const { return MapObjectFeatures::Instance().NeedFriendAlarm(*this); }

void MapObjectAviary::UpdateContent()
{
    // An existing container means that the inner world is already in place, so later calls neither
    // reload it nor read the type again.
    if (container) {
        return;
    }
    zooAnimalType = ZooTypeOfEntity(UserMapObject.get());
    MapBase* map = Container();
    if (map == nullptr || map->Disposed || UserMapObject == nullptr || UserMapObject->Entity == nullptr) {
        return;
    }
    const std::string path = UserMapObject->Entity->ContentAssetName();
    engine::Handle<MapObjectAviary> self(this);
    map->AssetManagerLocal.Create(path).Then([self, path](const engine::Handle<engine::GameObject>& content) {
        MapObjectAviary* aviary = self.Get();
        if (aviary == nullptr || aviary->Disposed) {
            if (content) {
                // The content was created for an aviary that is gone, so nothing else would remove
                // it.
                engine::Object::Destroy(content.Get());
            }
            return;
        }
        aviary->OnInnerWorldArrived(content.Get(), path);
    });
}

void MapObjectAviary::OnInnerWorldArrived(engine::GameObject* content, const std::string& path)
{
    // The container is set only on arrival, so two loads may overlap. The first to arrive wins and
    // the later copy is destroyed.
    if (container) {
        if (content != nullptr) {
            engine::Object::Destroy(content);
        }
        return;
    }
    if (content == nullptr) {
        // Without art the aviary stands as a flat enclosure with ground for its animals.
        GameLogger::warning("[MapObjectAviary] No inner world at " + path);
        content = &MapPlaceholders::CreateInnerWorld(*this, *UserMapObject);
    }
    // Kept inactive while the container is added and given its renderer, so the world is switched
    // on only when both are there.
    content->SetActive(false);
    auto& world = content->AddComponent<IsoObjectContainer>();
    world.SetRenderer<IsoQuadRenderer>();
    content->SetActive(true);
    // Must be set before UpdateAfterContent, because UpdateAnimals returns at once without a
    // container.
    container = &world;
    SetContent(content);
    UpdateAfterContent();
    // Resolved last, so whoever waits on the promise finds the content set and the animals
    // updated. The check keeps it from being resolved twice.
    if (LoadContentPromise.IsPending()) {
        LoadContentPromise.Resolve();
    }
}

void MapObjectAviary::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    UpdateAnimals();
}

std::vector<std::shared_ptr<ZooAnimalData>> MapObjectAviary::GetAllAnimals() const
{
    if (zooAnimalType == nullptr || Game::Static == nullptr || Game::Static->ZooData == nullptr) {
        return {};
    }
    return Game::Static->ZooData->getAllByTypeId(zooAnimalType->Id);
}

// Filters a copy of the type's animals, so the static data stays whole. If the type has animals
// 11, 12 and 13 and the owner's ids are 12 and 40, the result is just 12.
std::vector<std::shared_ptr<ZooAnimalData>> MapObjectAviary::GetAnimals() const
{
    const UserExpedition* expedition = ExpeditionOfOwner(*this);
    if (expedition == nullptr) {
        return {};
    }
    std::vector<std::shared_ptr<ZooAnimalData>> owned = GetAllAnimals();
    std::erase_if(owned, [expedition](const auto& animal) {
        const auto& ids = expedition->AllMyAnimalsIds;
        return std::find(ids.begin(), ids.end(), animal->Id) == ids.end();
    });
    return owned;
}

void MapObjectAviary::UpdateAnimals()
{
    if (zooAnimalType == nullptr || !container) {
        return;
    }
    // An exception ends this refresh with a log entry and does not reach the caller; animals added
    // before it stay.
    try {
        const std::vector<std::shared_ptr<ZooAnimalData>> owned = GetAnimals();
        // With no animals owned, the friend alarm is not looked at either.
        if (owned.empty()) {
            return;
        }
        ShowAnimals(owned);
        SetAlarm();
    } catch (const std::exception& error) {
        GameLogger::error(std::string("UpdateAnimals:") + error.what());
    }
}

// Can be called repeatedly: animals are matched by data id. With 12 on show and 12 and 13 owned,
// 12 is updated and 13 created. Animals on show but absent from the list are left as they are.
void MapObjectAviary::ShowAnimals(const std::vector<std::shared_ptr<ZooAnimalData>>& owned)
{
    for (const auto& data : owned) {
        const auto shown = std::find_if(animals.begin(), animals.end(), [&data](const engine::Handle<AviaryAnimal>& animal) {
            return animal && animal->ZooAnimalData != nullptr && animal->ZooAnimalData->Id == data->Id;
        });
        if (shown != animals.end()) {
            (*shown)->update();
            continue;
        }
        AviaryAnimal& animal = container->CreateIsoObject<AviaryAnimal>({1, 1});
        animal.SetAnimal(data);
        animal.MovableLogic()->SetRandomPosition(IsoCell{1, 1}, true, false);
        container->AddChild(animal);
        animals.emplace_back(&animal);
    }
}

// Serves friends' zoos only; on the own zoo the icon belongs to UpdateState.
void MapObjectAviary::SetAlarm()
{
    if (IsOwnerCurrent()) {
        return;
    }
    try {
        if (!NeedFriendAlarm()) {
            RemoveIcon();
            return;
        }
        if (_alarmIcon) {
            return;
        }
        // Makes earlier spawns stale. If the number goes from 4 to 5 and then to 6 before anything
        // arrives, the icon of request 5 is destroyed on arrival and that of 6 is kept.
        const int request = ++_iconRequest;
        engine::Handle<MapObjectAviary> self(this);
        auto tapFriend = [self] {
            if (MapObjectAviary* tapped = self.Get()) {
                tapped->OnFriendClick();
            }
        };
        MapObjectFeatures::Instance().FriendAlarmIcon(*this).Then(
            [self, request, tapFriend](const MapObjectPanels::Panel& icon) {
                MapObjectAviary* aviary = StillWanted(self, request, icon);
                if (aviary == nullptr) {
                    return;
                }
                aviary->TakeIcon(icon, AVIARY_FRIEND_ICON_OFFSET, tapFriend);
                // Tapping the aviary itself gives the reward only when an icon really arrived;
                // TakeIcon ignores an empty one.
                if (icon) {
                    aviary->_onFriendAwardClick = tapFriend;
                }
            });
    } catch (const std::exception& error) {
        GameLogger::error(std::string("SetAlarm:") + error.what());
    }
}

// Both ways to the reward, the icon and the stored callback, are removed before it is requested,
// so one icon leads to one request.
void MapObjectAviary::OnFriendClick()
{
    RemoveIcon();
    _onFriendAwardClick = nullptr;
    MapObjectFeatures::Instance().GetFriendReward(*this);
}

// The unlocked test comes first, so an aviary already open is never offered for purchase again,
// even if the player holds the price.
int MapObjectAviary::ComputeState() const
{
    if (zooAnimalType == nullptr) {
        return STATE_LOCKED;
    }
    const UserExpedition* expedition = ExpeditionOfOwner(*this);
    if (expedition != nullptr && expedition->IsUnlockAviary(zooAnimalType->Id)) {
        return STATE_UNLOCKED;
    }
    // Asked again every second on the zoo: a price the player is short of must not open the bank each time.
    if (Game::Checks != nullptr && Game::Checks->EnoughItems(zooAnimalType->UnlockItems, 1, 0, false)) {
        return STATE_CAN_UNLOCK;
    }
    return STATE_LOCKED;
}

// A forceState of -1 means work the state out; any other value is taken as given. An unchanged
// state returns early, so frequent calls do not rebuild the icon or raise the event.
void MapObjectAviary::UpdateState(int forceState)
{
    if (!IsOwnerCurrent()) {
        return;
    }
    const int state = forceState == -1 ? ComputeState() : forceState;
    if (state == State) {
        return;
    }
    // The order matters: ShowState switches on State and reads the request number that RemoveIcon
    // has just raised, so bubbles still on their way for the old state are dropped. Listeners are
    // told last and see the new state.
    State = state;
    RemoveIcon();
    ShowState();
    OnStateChange.Invoke(state);
}

void MapObjectAviary::ShowState()
{
    engine::Handle<MapObjectAviary> self(this);
    const int request = _iconRequest;
    // The lock bubble has no tap action of its own.
    auto keep = [self, request](const MapObjectPanels::Panel& bubble) {
        if (MapObjectAviary* aviary = StillWanted(self, request, bubble)) {
            aviary->TakeIcon(bubble, {}, nullptr);
        }
    };
    switch (State) {
    case STATE_CAN_UNLOCK:
        Utils::SetEnabled(Content(), true);
        ShowUnlockBubble();
        break;
    case STATE_LOCKED:
        MapObjectPanels::Instance().SpawnLockPanel(*this).Then(keep);
        break;
    case STATE_UNLOCKED:
        ShowUnlockedIcon();
        break;
    case STATE_NONE:
        Utils::SetEnabled(Content(), false);
        break;
    default:
        break;
    }
}

void MapObjectAviary::ShowUnlockBubble()
{
    // Leaving here on an empty price also protects OnUnlockBubbleArrived, which reads the first
    // unlock item without checking.
    if (zooAnimalType == nullptr || zooAnimalType->UnlockItems.empty()) {
        return;
    }
    engine::Handle<MapObjectAviary> self(this);
    const int request = _iconRequest;
    MapObjectPanels::Instance().SpawnUnlockPanel(*this).Then([self, request](const MapObjectPanels::Panel& bubble) {
        if (MapObjectAviary* aviary = StillWanted(self, request, bubble)) {
            aviary->OnUnlockBubbleArrived(bubble);
        }
    });
}

void MapObjectAviary::OnUnlockBubbleArrived(const MapObjectPanels::Panel& bubble)
{
    if (!bubble) {
        GameLogger::error("FloatingPanels was null for " + GetGameObject().Name());
        return;
    }
    engine::Handle<MapObjectAviary> self(this);
    TakeIcon(bubble, {}, [self] {
        // The map is looked up at the time of the tap, since by then another map may be open.
        if (auto* zoo = dynamic_cast<MapZoo*>(Game::Map()); zoo != nullptr && self) {
            zoo->UnlockAviary(*self);
        }
    });
    if (auto* view = bubble->GetComponentInChildren<ItemCountView>(true)) {
        // The bubble has room for one price: of 3 of one item and 2 of another only the first is
        // shown, though ComputeState checks the whole list.
        view->SetItemCount(zooAnimalType->UnlockItems.front()).Done();
    }
    auto* button = bubble->GetComponentInChildren<BasicButton>(true);
    if (auto* label = button != nullptr ? button->GetComponentInChildren<engine::Text>(true) : nullptr) {
        label->SetText(Game::Localize("unlock"));
    }
}

// A new animal of this type takes precedence over the daily reward, so at most one of the two
// bubbles is spawned.
void MapObjectAviary::ShowUnlockedIcon()
{
    engine::Handle<MapObjectAviary> self(this);
    const int request = _iconRequest;
    auto tapAviary = [self] {
        if (MapObjectAviary* aviary = self.Get()) {
            // A tap on the bubble acts as a tap on the aviary, so OnClick alone decides between
            // the reward and the window.
            aviary->OnClick();
        }
    };
    auto keep = [self, request, tapAviary](const MapObjectPanels::Panel& bubble) {
        if (MapObjectAviary* aviary = StillWanted(self, request, bubble)) {
            aviary->TakeIcon(bubble, {}, tapAviary);
        }
    };
    const int newAnimalId = MapObjectFeatures::Instance().NewAnimalId();
    const auto newAnimal = newAnimalId > 0 && Game::Static != nullptr && Game::Static->ZooData != nullptr
        ? Game::Static->ZooData->Get(newAnimalId)
        : nullptr;
    if (newAnimal != nullptr && newAnimal->aType == zooAnimalType->Id) {
        MapObjectPanels::Instance().SpawnAlarmPanel(*this).Then(keep);
        return;
    }
    // With an icon already there, no reward bubble is requested.
    if (!IsDailyRewardDue() || _alarmIcon) {
        return;
    }
    const std::shared_ptr<Drop> drop = zooAnimalType->GetDailyRewardDrop();
    // Copied into the callback, because the bubble arrives after this method has returned. An
    // empty drop leaves the bubble's count unset.
    const std::vector<ItemCount> reward = drop != nullptr ? drop->GetItems() : std::vector<ItemCount>{};
    MapObjectPanels::Instance().SpawnItemBubble(*this).Then([keep, reward](const MapObjectPanels::Panel& bubble) {
        keep(bubble);
        auto* view = bubble ? bubble->GetComponentInChildren<ItemCountView>(true) : nullptr;
        if (view != nullptr && !reward.empty()) {
            view->SetItemCount(reward.front()).Done();
        }
    });
}

// Time left must be exactly 0 and no request may be marked as sent, which keeps a second tap from
// asking again.
bool MapObjectAviary::IsDailyRewardDue() const
{
    const UserExpedition* expedition = ExpeditionOfOwner(*this);
    return zooAnimalType != nullptr && expedition != nullptr && expedition->GetDailyRewardTimeLeft(zooAnimalType->Id) == 0
        && !expedition->GetDailyRewardRequestSended(zooAnimalType->Id);
}

// Settles who owns an arriving bubble: either the aviary is returned and the caller takes the
// bubble, or it is destroyed here. A current request can still bring an empty bubble, so callers
// must allow for that.
MapObjectAviary* MapObjectAviary::StillWanted(
    const engine::Handle<MapObjectAviary>& self, int request, const MapObjectPanels::Panel& bubble)
{
    MapObjectAviary* aviary = self.Get();
    if (aviary != nullptr && request == aviary->_iconRequest) {
        return aviary;
    }
    if (bubble) {
        engine::Object::Destroy(bubble.Get());
    }
    return nullptr;
}

// An empty bubble leaves the current icon and its tap untouched. A null onTap is replaced by a
// function that does nothing, so the icon always has something to call.
void MapObjectAviary::TakeIcon(const MapObjectPanels::Panel& bubble, engine::Vector2 offset, std::function<void()> onTap)
{
    if (!bubble) {
        return;
    }
    _iconTap.Dispose();
    MapObjectAlarmIcon::Take(_alarmIcon, _iconTap, bubble, offset, onTap != nullptr ? std::move(onTap) : [] {});
}

void MapObjectAviary::RemoveIcon()
{
    // Raised even when no icon is shown, since one may be on its way: a spawn made under request 7
    // finds 8 on arrival and is destroyed.
    ++_iconRequest;
    _iconTap.Dispose();
    if (engine::GameObject* icon = _alarmIcon.Get()) {
        engine::Object::Destroy(icon);
    }
    _alarmIcon = {};
}

// On a friend's zoo the tap runs the reward callback, if one is set. On the own zoo a locked
// aviary leads to the story, and one that can be unlocked does nothing more here because its
// bubble carries the purchase. An unlocked one gives a due reward first and otherwise opens its
// window.
void MapObjectAviary::OnClick()
{
    MapObject::OnClick();
    if (!IsOwnerCurrent()) {
        if (_onFriendAwardClick) {
            _onFriendAwardClick();
        }
        return;
    }
    if (State == STATE_LOCKED) {
        OnLockedClick();
        return;
    }
    if (State != STATE_UNLOCKED || zooAnimalType == nullptr) {
        return;
    }
    if (IsDailyRewardDue()) {
        ZooGetDailyReward();
        return;
    }
    MapObjectWindows::Instance().Open("ZooAviaryWindow.Of(" + std::to_string(zooAnimalType->Id) + ")").Done();
}

void MapObjectAviary::OnLockedClick()
{
    const UserData* player = Game::User.get();
    if (zooAnimalType == nullptr || player == nullptr || player->UserStories == nullptr) {
        return;
    }
    for (const ItemCount& unlockItem : zooAnimalType->UnlockItems) {
        const std::shared_ptr<Item> item = unlockItem.GetItem();
        const auto island = item != nullptr ? player->UserStories->Chapters.GetStoryIslandByItem(*item) : nullptr;
        // An unlock item that no story island is found for is passed over.
        if (island == nullptr) {
            continue;
        }
        // The story's own area id is preferred; the island's serves when it has no story.
        const std::string story = std::to_string(island->UserStory != nullptr ? island->UserStory->AreaId : island->AreaId);
        MapObjectWindows& windows = MapObjectWindows::Instance();
        windows.ShowStoryMap(story, false);
        // The second ShowStoryMap call waits for the dialog's promise. The text is captured by
        // value because the loop will have moved on by then.
        windows.Open("DialogWindowTutor.Of(unlock_aviary_dialog, PersFemale)").Then([story] {
            MapObjectWindows::Instance().ShowStoryMap(story, true);
        });
    }
}

void MapObjectAviary::ZooGetDailyReward()
{
    // Reads the player directly instead of the owner; OnClick comes here only on the own zoo,
    // where they are the same.
    UserExpedition* expedition = Game::User != nullptr ? Game::User->Expedition.get() : nullptr;
    if (zooAnimalType == nullptr || expedition == nullptr || !expedition->GetDailyReward(*zooAnimalType)) {
        return;
    }
    // Reached only when the reward was granted, so a refusal leaves the icon up. State does not
    // change here.
    RemoveIcon();
    UpdateAnimals();
}

void MapObjectAviary::OnDestroy()
{
    // Also raises the request number, so besides the shown icon being destroyed, one still on its
    // way is no longer wanted.
    RemoveIcon();
    MapObject::OnDestroy();
}
