#pragma once
// The online bonus's icon: a slider with the current box's progress, kept
// fresh every few seconds, a badge while a box can be opened, and a done
// panel once every box is open.

#include "UI/HUD/Offers/OfferIconStoryBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Slider;
} // namespace engine
class UserOfferOnlineBonus;

class OfferIconOnlineBonus : public OfferIconStoryBase {
public:
    static constexpr float PROGRESS_INTERVAL = 3.0f;

    engine::Handle<engine::GameObject> donePanel;
    engine::Handle<engine::Slider> progress;

    UserOfferOnlineBonus* Offer() const { return _offer.get(); }

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnOffersUpdated();

private:
    void UpdateProgress();

    std::shared_ptr<UserOfferOnlineBonus> _offer;
    engine::Disposable _timer;
};
