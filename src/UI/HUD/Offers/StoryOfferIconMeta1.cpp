/*
 * Drives the icon from the offer that OffersController returns at the time, not from the one
 * stored at binding. Binding, user updates and the closing of the story's window each look it up
 * through CurrentOffer, and a null result removes the listeners and leaves lamps and badge as they
 * were.
 */
#include "UI/HUD/Offers/StoryOfferIconMeta1.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/OffersController.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta1Window.h"
#include "User/Offers/UserStoryOfferMeta1.h"

void StoryOfferIconMeta1::Awake()
{
    OfferIconStoryBase::Awake();
    DisableTimeText();
    CreateProgressGOController();
}

void StoryOfferIconMeta1::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    // IsExactly guards the static cast, which does no check of its own at run time.
    if (IsExactly<UserStoryOfferMeta1>(data.get())) {
        _userStoryOffer = std::static_pointer_cast<UserStoryOfferMeta1>(data);
    }
    OnUpdated();
}

void StoryOfferIconMeta1::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnUserUpdated([this] { OnUpdated(); });
    listeners.OnWindowClosed([this](AbstractWindow* window) { OnWindowHide(window); });
}

std::shared_ptr<UserStoryOfferMeta1> StoryOfferIconMeta1::CurrentOffer()
{
    auto offer = OffersController::GetStoryOfferMeta1();
    if (offer == nullptr) {
        RemoveListeners();
    }
    return offer;
}

void StoryOfferIconMeta1::OnUpdated()
{
    const auto offer = CurrentOffer();
    if (offer == nullptr) {
        return;
    }
    SetLamps(progressOfferIconSvetofor.Get(), offer->TaskProgress());
    const bool alarm = StoryNeedAlarm(*offer);
    ShowHideAlarm(alarm);
    UpdateProgressGO(alarm, offer.get());
}

void StoryOfferIconMeta1::OnWindowHide(AbstractWindow* window)
{
    // Closings of other windows are ignored; this one refreshes the badge alone, without touching
    // lamps or bubble.
    if (!IsExactly<StoryOfferMeta1Window>(window)) {
        return;
    }
    if (const auto offer = CurrentOffer()) {
        ShowHideAlarm(StoryNeedAlarm(*offer));
    }
}
