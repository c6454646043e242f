/*
 * Feeds the icon's slider, badge and done panel from the online bonus offer. The slider is polled
 * on an interval, while the badge and panel refresh when the offer updates or its window closes.
 */
#include "UI/HUD/Offers/OfferIconOnlineBonus.h"

#include "UI/Screens/OnlineBonus/OnlineBonusWindow.h"
#include "User/Offers/UserOfferOnlineBonus.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"

void OfferIconOnlineBonus::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    // Data of another type leaves the previous offer in place.
    if (auto offer = std::dynamic_pointer_cast<UserOfferOnlineBonus>(data)) {
        _offer = std::move(offer);
    }
    if (progress) {
        progress->SetMaxValue(1.0f);
    }
    UpdateProgress();
    OnOffersUpdated();
}

void OfferIconOnlineBonus::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnOfferUpdated<UserOfferOnlineBonus>([this] { OnOffersUpdated(); });
    listeners.OnWindowClosed<OnlineBonusWindow>([this] { OnOffersUpdated(); });
    // The old interval goes first, so repeated calls never leave two running.
    _timer.Dispose();
    // The handle turns empty with the icon, so a late tick does nothing.
    engine::Handle<OfferIconOnlineBonus> self(this);
    _timer = engine::FrameStreams::Interval(PROGRESS_INTERVAL, [self] {
        if (self) {
            self->UpdateProgress();
        }
    });
}

void OfferIconOnlineBonus::RemoveListeners()
{
    OfferIconStoryBase::RemoveListeners();
    _timer.Dispose();
}

void OfferIconOnlineBonus::UpdateProgress()
{
    if (_offer != nullptr && progress) {
        progress->SetValue(_offer->CurrentProgress());
    }
}

void OfferIconOnlineBonus::OnOffersUpdated()
{
    if (_offer == nullptr) {
        return;
    }
    if (donePanel) {
        donePanel->SetActive(_offer->IsAllComplete());
    }
    ShowHideAlarm(_offer->AnyTaskActive());
}
