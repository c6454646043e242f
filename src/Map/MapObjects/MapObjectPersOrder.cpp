/*
 * Ties a visitor to one player order: the order supplies its name, look, voice and bubble, and the
 * shared visitor code does the walking. SetUserPersOrder has to come after Init, which creates the
 * model object that receives the name. Serving or refusing goes to the user's order list first,
 * and the guest walks out once the list agrees. The bubble is built from the order's needs and
 * rewards at the moment its panel arrives, so each new bubble reflects the current stock.
 */
#include "Map/MapObjects/MapObjectPersOrder.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapHome.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/PersOrders/PersOrder.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Utils/Util.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapObject.h"
#include "User/PersOrders/UserPersOrder.h"
#include "User/PersOrders/UserPersOrders.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

// The area the hand-over itself checks, so the bubble agrees with it.
constexpr int PERS_BUBBLE_AREA = 0;
constexpr std::string_view PERS_ORDER_KIND = "pers_order";
// The order panel's send button says the same.
constexpr std::string_view SEND_KEY = "send_pers_order";

// Null before a user exists; GetReward and Remove then answer false and the guest stays.
UserPersOrders* CurrentPersOrders() { return Game::User != nullptr ? Game::User->PersOrders.get() : nullptr; }

// Without Game::Checks an item counts as not held, so the bubble shows it as wanted and does not
// announce a finished order.
bool PersBubbleHolds(const ItemCount& need)
{
    return Game::Checks != nullptr && Game::Checks->EnoughItems(&need, 1, PERS_BUBBLE_AREA, false);
}

// The bubble's parts hang at any depth below it, as its layout nests them.
engine::GameObject* PersBubblePart(engine::GameObject& bubble, const char* name)
{
    return Util::FindInChildrenRecursively(&bubble, name);
}

engine::Image* PersBubbleImage(engine::GameObject& bubble, const char* name)
{
    engine::GameObject* node = PersBubblePart(bubble, name);
    return node != nullptr ? node->GetComponent<engine::Image>() : nullptr;
}

// Layouts may lack the named image and an entry may have no item; in either case the icon is left
// as it was.
void ShowPersBubbleItem(engine::GameObject& bubble, const char* name, const ItemCount& entry)
{
    engine::Image* image = PersBubbleImage(bubble, name);
    const std::shared_ptr<Item> item = entry.GetItem();
    if (image != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(image, *item).Done();
    }
}

} // namespace

std::vector<IsoCell> MapObjectPersOrder::OUT_POSITIONS() { return {MapHome::LEFT_EXIT, MapHome::GetRightExitPath()}; }

bool MapObjectPersOrder::IsGirl(int number)
{
    return std::find(GirlsSourceIds.begin(), GirlsSourceIds.end(), number) != GirlsSourceIds.end();
}

void MapObjectPersOrder::PlayClickVoice(int number)
{
    // Without a sound manager the click stays silent.
    if (SoundManager* sound = Game::Sound.Get()) {
        if (IsGirl(number)) {
            sound->PlayOnGirlClick();
        } else {
            sound->PlayOnGuyClick();
        }
    }
}

void MapObjectPersOrder::Init(IsoCell size, IsoObjectContainer* container)
{
    InitVisitor(size, container, {TileBaseType::Road});
}

void MapObjectPersOrder::PlaySoundOnClick() { PlayClickVoice(CharacterNumber()); }

void MapObjectPersOrder::SetUserPersOrder(MapPersOrderController* controller, std::shared_ptr<UserPersOrder> order)
{
    Controller = controller;
    // The order must be in place before the next two calls, since both the name and the look's
    // number are read from it.
    Order = std::move(order);
    NameAfterCharacter();
    LoadLook(LOOK_PATH + std::to_string(CharacterNumber()));
}

void MapObjectPersOrder::NameAfterCharacter()
{
    // Needs the model object from InitVisitor and an order with a catalogue source; otherwise the
    // entity set at Init stays.
    if (UserMapObject != nullptr && Order != nullptr && Order->Source != nullptr) {
        UserMapObject->Entity = Entity::GetFake(Order->Source->NameKey());
    }
}

int MapObjectPersOrder::CharacterNumber() const
{
    if (Order == nullptr) {
        return 0;
    }
    // With a source of Id 7 and an order Id of 31 the result is 7, which is a girl's number;
    // without the source it is 31, which is not. The look and the click voice both follow this
    // number.
    return Order->Source != nullptr ? Order->Source->Id : Order->Id;
}

bool MapObjectPersOrder::GetReward(const AdOptions* adOptions)
{
    UserPersOrders* orders = CurrentPersOrders();
    // The list decides before anything moves: a refusal leaves state, bubble and position
    // untouched, while success goes on to GoOut, which reports to the controller and starts the
    // walk.
    if (orders == nullptr || !orders->GetReward(Order, adOptions)) {
        return false;
    }
    GoOut();
    return true;
}

bool MapObjectPersOrder::Remove()
{
    UserPersOrders* orders = CurrentPersOrders();
    if (orders == nullptr || !orders->Remove(Order)) {
        return false;
    }
    GoOut();
    return true;
}

// The exits go through the held-cell filter in WalkInFrom, so a guest prefers an exit that no
// order character holds.
void MapObjectPersOrder::ComeIn() { WalkInFrom(OUT_POSITIONS(), AVAILABLE_POSITIONS); }

void MapObjectPersOrder::StayOnRandomPosition() { StayOnFreeCell(AVAILABLE_POSITIONS); }

void MapObjectPersOrder::GoOut() { WalkOutTo(OUT_POSITIONS()); }

bool MapObjectPersOrder::NeedAlarm() const
{
    // The state test matters for a bubble still loading when the guest leaves: TakeAlarm asks
    // again on arrival and drops it.
    return Order != nullptr && !Order->NeedItems.empty() && CurrentState != State::OUT;
}

bool MapObjectPersOrder::CanMove(const IsoObject& object, IsoCell from, IsoCell to, bool diagonal) const
{
    return CanStepAvoiding(NOT_AVAILABLE_POSITIONS, object, from, to, diagonal);
}

engine::Promise<MapObjectPanels::Panel> MapObjectPersOrder::SpawnBubble()
{
    return MapObjectPanels::Instance().SpawnPersPanel(*this);
}

void MapObjectPersOrder::FillBubble(engine::GameObject& bubble)
{
    // Leaves the panel as spawned; NeedAlarm is false as well without an order, so TakeAlarm
    // removes it right after.
    if (Order == nullptr) {
        return;
    }
    // The tick is hidden up front, and just one branch below turns it back on: all needs held and
    // an event reward to show.
    engine::GameObject* check = PersBubblePart(bubble, "galka");
    if (check != nullptr) {
        check->SetActive(false);
    }
    // Finds the first reward that is an event item and is meant to be drawn. Later event rewards
    // get no icon, as the bubble has a single second slot.
    const auto eventReward = std::find_if(Order->Reward.begin(), Order->Reward.end(), [](const ItemCount& entry) {
        const std::shared_ptr<Item> item = entry.GetItem();
        return item != nullptr && Items::isEventItem(item.get()) && Items::NeedToDrawItem(item.get());
    });
    const bool withEvent = eventReward != Order->Reward.end();
    // Art without the "double" animation shows the second icon only when it has one.
    if (engine::GameObject* second = PersBubblePart(bubble, "icon2")) {
        second->SetActive(withEvent);
    }
    if (withEvent) {
        if (auto* animator = bubble.GetComponentInChildren<engine::Animator>(true)) {
            animator->SetBool("double", true);
        }
        ShowPersBubbleItem(bubble, "icon2", *eventReward);
    }
    // The main icon has three outcomes. With needs A (held), B and C (both short), it shows B, the
    // first one missing. With all held and an event reward, it shows A with the tick. With all
    // held and no event reward, it shows the picture for a complete order.
    const auto missing = std::find_if(
        Order->NeedItems.begin(), Order->NeedItems.end(), [](const ItemCount& need) { return !PersBubbleHolds(need); });
    if (missing != Order->NeedItems.end()) {
        ShowPersBubbleItem(bubble, "icon", *missing);
    } else if (withEvent && !Order->NeedItems.empty()) {
        ShowPersBubbleItem(bubble, "icon", Order->NeedItems.front());
        if (check != nullptr) {
            check->SetActive(true);
        }
    } else if (engine::Image* image = PersBubbleImage(bubble, "icon")) {
        // Without art the bubble still tells that the order can be sent.
        const engine::Sprite ready = IconStandIn::PortraitOf(PERS_ORDER_KIND, Utils::Localize(SEND_KEY), ORDER_PERS_COMPLETE);
        IconPlacer::LoadOrStandIn(image, ORDER_PERS_COMPLETE, ready).Done();
    }
}
