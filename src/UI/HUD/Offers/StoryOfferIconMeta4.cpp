/*
 * Redraws the icon from the tortoise offer that OffersController returns at the time, reached
 * through CurrentOffer at binding, on user updates and when the story's window closes. The badge
 * and the bubble follow different tests: NeedShowAlarm reads the offer's state here, while
 * UpdateProgressGO is given StoryNeedAlarm.
 */
#include "UI/HUD/Offers/StoryOfferIconMeta4.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/OffersController.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4Window.h"
#include "User/Offers/UserStoryOfferTortoise.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array ON_ISLAND_STATES{Meta4State::Task1OnIsland, Meta4State::Task2OnIsland,
    Meta4State::Task3OnIsland, Meta4State::Task4OnIsland, Meta4State::Task5OnIsland};

} // namespace

// States outside the list raise the badge, so a value added to Meta4State shows it until it is
// listed: Task3OnIsland gives false, a state not in the list gives true.
bool StoryOfferIconMeta4::NeedShowAlarm(const UserStoryOfferTortoise& offer)
{
    return std::find(ON_ISLAND_STATES.begin(), ON_ISLAND_STATES.end(), offer.GetState()) == ON_ISLAND_STATES.end();
}

void StoryOfferIconMeta4::Awake()
{
    OfferIconStoryBase::Awake();
    DisableTimeText();
    CreateProgressGOController();
}

void StoryOfferIconMeta4::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    _userStoryOffer = IsExactly<UserStoryOfferTortoise>(data.get())
        ? std::static_pointer_cast<UserStoryOfferTortoise>(data)
        : nullptr;
    OnUpdated();
}

void StoryOfferIconMeta4::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnUserUpdated([this] { OnUpdated(); });
    listeners.OnWindowClosed([this](AbstractWindow* window) { OnWindowHide(window); });
}

std::shared_ptr<UserStoryOfferTortoise> StoryOfferIconMeta4::CurrentOffer()
{
    auto offer = OffersController::GetStoryOfferTortoise();
    if (offer == nullptr) {
        RemoveListeners();
    }
    return offer;
}

void StoryOfferIconMeta4::OnUpdated()
{
    const auto offer = CurrentOffer();
    if (offer == nullptr) {
        return;
    }
    // A completed offer lights ALL_COMPLETE_LAMPS, 5, whatever its task index says; before that
    // the index itself is the lamp count.
    SetLamps(progressOfferIconSvetofor.Get(), offer->IsAllComplete() ? ALL_COMPLETE_LAMPS : offer->GetTaskIndexProgress());
    ShowHideAlarm(NeedShowAlarm(*offer));
    UpdateProgressGO(StoryNeedAlarm(*offer), offer.get());
}

void StoryOfferIconMeta4::OnWindowHide(AbstractWindow* window)
{
    if (!IsExactly<StoryOfferMeta4Window>(window)) {
        return;
    }
    if (const auto offer = CurrentOffer()) {
        ShowHideAlarm(NeedShowAlarm(*offer));
    }
}
