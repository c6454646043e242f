#pragma once
// A story icon over an offer of tasks TOffer: lamps for the tasks under way
// or done, the bubble paced by the story's alarm, and a refresh on each player
// update, offer update and close of the story's window TWindow. Each kind says
// in OnOffersUpdated how its badge follows, and instantiates the template once
// in its own source.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/scene/Handle.h"

#include <memory>

template <class TOffer, class TWindow>
class OfferIconStoryTasks : public OfferIconStoryBase {
public:
    engine::Handle<OfferIconSvetofor> progressObject;

    TOffer* UserOffer() const { return _userOffer.get(); }
    bool needAlarm() const;
    bool currentTaskIslandNeedActive() const;

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void OnUpdated();
    virtual void OnOffersUpdated() = 0;

protected:
    void Awake() override;

    std::shared_ptr<TOffer> _userOffer;
};

template <class TOffer, class TWindow>
void OfferIconStoryTasks<TOffer, TWindow>::Awake()
{
    OfferIconStoryBase::Awake();
    CreateProgressGOController();
}

template <class TOffer, class TWindow>
bool OfferIconStoryTasks<TOffer, TWindow>::needAlarm() const
{
    return _userOffer != nullptr && StoryNeedAlarm(*_userOffer);
}

template <class TOffer, class TWindow>
bool OfferIconStoryTasks<TOffer, TWindow>::currentTaskIslandNeedActive() const
{
    return _userOffer != nullptr && _userOffer->CurrentTaskIslandNeedActive();
}

template <class TOffer, class TWindow>
void OfferIconStoryTasks<TOffer, TWindow>::SetData(std::shared_ptr<IOfferIconTimerData> data)
{
    OfferIconStoryBase::SetData(data);
    if (auto offer = std::dynamic_pointer_cast<TOffer>(data)) {
        _userOffer = std::move(offer);
    }
    ShowHideAlarm(false);
    OnUpdated();
}

template <class TOffer, class TWindow>
void OfferIconStoryTasks<TOffer, TWindow>::AddListeners()
{
    OfferIconStoryBase::AddListeners();
    listeners.OnUserUpdated([this] { OnUpdated(); });
    listeners.OnOfferUpdated<TOffer>([this] { OnOffersUpdated(); });
    listeners.template OnWindowClosed<TWindow>([this] { OnOffersUpdated(); });
}

template <class TOffer, class TWindow>
void OfferIconStoryTasks<TOffer, TWindow>::OnUpdated()
{
    OnOffersUpdated();
    UpdateProgressGO(needAlarm(), _userOffer.get());
}
