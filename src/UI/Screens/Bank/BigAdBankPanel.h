#pragma once
// A big advert pack of the bank row: its first item on its background, taken
// by watching the pack's advert and shown with the reward header. The button
// is greyed while no advert is ready; with the setting that counts adverts by
// their point it shows the point's wait or its views left.

#include "UI/Screens/Bank/BigGiftBankPanel.h"

#include "Events/GameEvents.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
} // namespace engine

class BigAdBankPanel : public BigGiftBankPanel {
public:
    static constexpr float TIMER_SECONDS = 0.5f;

    // "cinema_watch" and the point's views left of its most, both empty without a point.
    static std::string WatchText(const UserAdPoint* point);

    void Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition) override;
    void OnBtnClick() override;
    // Greyed (still tappable) while no advert is ready.
    void CheckButtonLock();
    // The point's wait while there is one, then its views.
    void OnTimer();
    void OnAdsUpdated();

    // The look the count takes for a farmer-pass item.
    engine::Handle<engine::Text> materialTextFp;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnUserAdsUpdated(const GameEvents::UserAdsUpdated&) { OnAdsUpdated(); }

    engine::Disposable _timerSubscribe;
    bool _wasAdvert = false;
    bool _listensToAds = false;
};
