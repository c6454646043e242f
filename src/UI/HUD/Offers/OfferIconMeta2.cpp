#include "UI/HUD/Offers/OfferIconMeta2.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta2Window.h"
#include "User/Offers/UserStoryOfferMeta2.h"

void OfferIconMeta2::Awake()
{
    OfferIconStoryBase::Awake();
    CreateProgressGOController();
}

bool OfferIconMeta2::needAlarm() const { return _userOffer != nullptr && StoryNeedAlarm(*_userOffer); }

bool OfferIconMeta2::currentTaskIslandNeedActive() const
{
    return _userOffer != nullptr && _userOffer->CurrentTaskIslandNeedActive();
}

void OfferIconMeta2::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    if (auto offer = std::dynamic_pointer_cast<UserStoryOfferMeta2>(data)) {
        _userOffer = std::move(offer);
    }
    ShowHideAlarm(false);
    OnUpdated();
}

void OfferIconMeta2::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnUserUpdated([this] { OnUpdated(); });
    listeners.OnOfferUpdated<UserStoryOfferMeta2>([this] { OnOffersUpdated(); });
    listeners.OnWindowClosed<StoryOfferMeta2Window>([this] { OnOffersUpdated(); });
}

void OfferIconMeta2::OnUpdated()
{
    OnOffersUpdated();
    UpdateProgressGO(needAlarm(), _userOffer.get());
}

void OfferIconMeta2::OnOffersUpdated()
{
    if (_userOffer == nullptr) {
        return;
    }
    SetLamps(progressObject.Get(), _userOffer->progressCount());
    ShowHideAlarm(_userOffer->AnyTaskActive() || _userOffer->HasCompleteTaskWithLockedAviary());
}
