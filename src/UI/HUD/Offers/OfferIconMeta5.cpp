#include "UI/HUD/Offers/OfferIconMeta5.h"

#include "UI/HUD/Offers/OfferIconSvetofor.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta5Window.h"
#include "User/Offers/UserStoryOfferMeta5.h"

#include "engine/core/Waits.h"

void OfferIconMeta5::Awake()
{
    OfferIconStoryBase::Awake();
    CreateProgressGOController();
}

bool OfferIconMeta5::needAlarm() const { return _userOffer != nullptr && StoryNeedAlarm(*_userOffer); }

bool OfferIconMeta5::currentTaskIslandNeedActive() const
{
    return _userOffer != nullptr && _userOffer->CurrentTaskIslandNeedActive();
}

void OfferIconMeta5::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    if (auto offer = std::dynamic_pointer_cast<UserStoryOfferMeta5>(data)) {
        _userOffer = std::move(offer);
    }
    ShowHideAlarm(false);
    OnUpdate();
}

void OfferIconMeta5::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnUserUpdated([this] { OnUpdate(); });
    listeners.OnOfferUpdated<UserStoryOfferMeta5>([this] { OnOffersUpdated(); });
    listeners.OnWindowClosed<StoryOfferMeta5Window>([this] { OnOffersUpdated(); });
}

void OfferIconMeta5::OnUpdate()
{
    OnOffersUpdated();
    UpdateProgressGO(needAlarm(), _userOffer.get());
}

// The badge waits a frame so that every model the update touched has settled.
void OfferIconMeta5::OnOffersUpdated()
{
    if (_userOffer == nullptr) {
        return;
    }
    SetLamps(progressObject.Get(), _userOffer->progressCount());
    engine::Handle<OfferIconMeta5> self(this);
    engine::Waits::NextFrame().Done([self] {
        if (self) {
            self->ShowHideAlarm(self->needAlarm());
        }
    });
}
