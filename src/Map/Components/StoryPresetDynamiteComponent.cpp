/*
 * Runs the offer for a story-placed dynamite from the tap to the removal of its model. OnClick
 * opens one of three bubbles: an advert, a purchase with two taps, or a purchase with one. Each of
 * them ends in OnClickBubble, which closes the bubble, checks the price, shows the advert if there
 * is one and then starts the blast. The price is only checked there; the items are taken in
 * SendRequest. Create hooks two map touch events that close the bubble when the player touches
 * something else, and Destroy has to release them because they hold a plain pointer to this
 * component.
 */
#include "Map/Components/StoryPresetDynamiteComponent.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoBaseTouchController.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "UI/ConcretePanels/BubbleTextPlusItemCount.h"
#include "User/GameChecks.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/MethodAction.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <memory>
#include <optional>

namespace {

// The dynamite's price: the first item of the list its entity asks now (the
// second list once the player holds all of it).
std::optional<ItemCount> PriceOf(const MapObjectStory* story)
{
    // No story, no entity and an empty list all give no price. OpenBubble then still makes an
    // offer, and SendRequest has nothing to take.
    const EntityStory* entity = story != nullptr ? story->StoryEntity() : nullptr;
    if (entity == nullptr || entity->InItems().empty()) {
        return std::nullopt;
    }
    return entity->InItems().front();
}

} // namespace

void StoryPresetDynamiteComponent::Create()
{
    StoryObjectDynamiteComponent::Create();
    MapBase* map = Map();
    IsoBaseTouchController* touch = map != nullptr ? map->TouchController.Get() : nullptr;
    // Without a touch controller the dynamite still works; its bubble just does not close on
    // touches elsewhere.
    if (touch == nullptr) {
        return;
    }
    _objectUp = touch->OnObjectUpEvent.Subscribe([this](IsoObject* isoObject) { OnObjectUp(isoObject); });
    _tileUp = touch->OnTileUpEvent.Subscribe([this](IsoCell, TileBaseType) { KillBubble(); });
}

void StoryPresetDynamiteComponent::Destroy()
{
    _objectUp.Dispose();
    _tileUp.Dispose();
    // The bubble's taps would reach a component that is gone.
    KillBubble();
    StoryObjectDynamiteComponent::Destroy();
}

bool StoryPresetDynamiteComponent::OnClick()
{
    // OnClickBubble turns touch off on the owner while the blast runs, so a tap during it opens no
    // second offer.
    if (MapObject->IsTouchAvailable()) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundClick();
        }
        ShowBubble();
    }
    return false;
}

MapObjectStory* StoryPresetDynamiteComponent::StoryMapObject() const { return dynamic_cast<MapObjectStory*>(MapObject); }

int StoryPresetDynamiteComponent::AdvertId() const
{
    const MapObjectStory* story = StoryMapObject();
    const EntityStory* entity = story != nullptr ? story->StoryEntity() : nullptr;
    // OpenBubble asks for an id above zero, so both -1 and 0 mean that no advert is offered.
    return entity != nullptr ? entity->AdvertId : -1;
}

int StoryPresetDynamiteComponent::Force() const
{
    const MapObjectStory* story = StoryMapObject();
    const UserMapStoryObject* model = story != nullptr ? story->StoryObject() : nullptr;
    return model != nullptr ? model->EnergyCount() : 0;
}

void StoryPresetDynamiteComponent::ShowBubble()
{
    // Another tap while the bubble is open keeps it and only repeats the preview with the current
    // force.
    if (!_bubble) {
        OpenBubble();
    }
    UpdateBlowedUpObjects(Force(), true);
}

void StoryPresetDynamiteComponent::OpenBubble()
{
    const std::optional<ItemCount> price = PriceOf(StoryMapObject());
    const std::shared_ptr<Item> item = price ? price->GetItem() : nullptr;
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    const bool advert = AdvertId() > 0 && adverts != nullptr && adverts->IsRewardAvailable(AdvertId(), true);
    // A ready advert replaces the purchase when there is no price or when the price's item answers
    // IsMoney. A price in another kind of item, or one whose item cannot be found, keeps the
    // advert out.
    const bool advertOffered = advert && (!price || (item != nullptr && item->IsMoney()));
    if (advertOffered) {
        _bubble = BubbleTextPlusItemCount::ShowDynamiteAd(*MapObject, [this] { OnClickBubble(true); });
        ServerLogs::OnAdvertSeen(AdvertId());
    } else if (item != nullptr && item->IsMoney2()) {
        // The first tap leaves the bubble open and floats a hint over it; a second one in time
        // goes the same way as a one-tap purchase.
        _bubble = BubbleTextPlusItemCount::ShowDynamiteBuy(*MapObject, price, [this] {
            Utils::InvokeOnDouble(MethodAction::Of(*this, &StoryPresetDynamiteComponent::BuyOnSecondTap),
                [this] { OnFirstClick(); }, DOUBLE_TAP_SECONDS);
        });
    } else {
        // This is also the bubble of a free dynamite, whose price is empty.
        _bubble = BubbleTextPlusItemCount::ShowDynamiteBuy(*MapObject, price, [this] { OnClickBubble(false); });
    }
}

void StoryPresetDynamiteComponent::OnFirstClick()
{
    if (BubbleTextPlusItemCount* bubble = _bubble.Get()) {
        Utils::ShowFloatingText(bubble->GetTransform(), Game::Localize("second_tap_to_continue"));
    }
}

void StoryPresetDynamiteComponent::OnClickBubble(bool byAd)
{
    // Closed before the price is checked, so a tap the player cannot pay for ends the offer too.
    KillBubble();
    int advertId = -1;
    // An advert skips the price check. Otherwise a missing price passes at once, while a price
    // with no GameChecks to confirm it is refused.
    if (byAd) {
        advertId = AdvertId();
    } else if (const std::optional<ItemCount> price = PriceOf(StoryMapObject());
               price && (Game::Checks == nullptr || !Game::Checks->EnoughItems(&*price, 1, 0, true))) {
        return;
    }
    // The advert may outlast this component or its object. The token guards the use of this, and
    // the handle guards the owner.
    const std::weak_ptr<const bool> alive = _alive.Token();
    const engine::Handle<::MapObject> owner(MapObject);
    ShowAd(advertId)
        .Then([this, alive, owner](const std::optional<AdOptions>& adOptions) {
            // The rejection skips the blast and the removal and ends in the log line of the Catch
            // below.
            if (alive.expired() || !owner) {
                return engine::Promise<void>::Rejected();
            }
            // Taken before the blast and held by a shared pointer, so the removal afterwards does
            // not depend on the map object still being there.
            const std::shared_ptr<::UserMapObject> model = owner->UserMapObject;
            owner->SetIsTouchAvailable(false);
            // Touch comes back whether the blast succeeds or fails. The model is removed only on
            // success, because a rejection passes over the Then.
            return Blow(adOptions ? &*adOptions : nullptr)
                .Finally([owner] {
                    if (::MapObject* object = owner.Get()) {
                        object->SetIsTouchAvailable(true);
                    }
                })
                .Then([model] {
                    if (model != nullptr) {
                        model->Remove(true, std::nullopt, true);
                    }
                });
        })
        .Catch([](const std::exception_ptr&) { GameLogger::info("[DYNAMITE] The blast did not run"); });
}

void StoryPresetDynamiteComponent::SendRequest(const AdOptions* adOptions)
{
    const MapObjectStory* story = StoryMapObject();
    const EntityStory* entity = story != nullptr ? story->StoryEntity() : nullptr;
    // Which list is paid is known only while its items are still held.
    const int itemsPriory = entity != nullptr ? entity->ItemsPriory() : 0;
    const std::optional<ItemCount> price = PriceOf(story);
    const std::shared_ptr<Item> item = price ? price->GetItem() : nullptr;
    // An advert stands in for the items, and a free dynamite has none to take; the request below
    // is queued in either case.
    if (adOptions == nullptr && item != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(*item, price->Count, Areas::FARM, true);
    }
    QueueBlowRequest(adOptions, MapObject->Id(), itemsPriory);
}

void StoryPresetDynamiteComponent::OnObjectUp(const IsoObject* isoObject)
{
    // A touch on the dynamite itself leaves the bubble to OnClick.
    if (isoObject != MapObject) {
        KillBubble();
    }
}

void StoryPresetDynamiteComponent::KillBubble()
{
    if (BubbleTextPlusItemCount* bubble = _bubble.Get()) {
        bubble->Close();
    }
    // Emptied even if the bubble was already gone, so the next ShowBubble opens a new one and
    // repeated calls do no harm.
    _bubble = {};
}
