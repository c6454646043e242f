#pragma once
// The HUD icon of a piggy bank: a chest (crystals) or a pig (money) that
// looks full once the first threshold is reached, with the saved amount in a
// bubble that the panel holds at its up button while the first page shows.
// The energy kind keeps the common offer picture and has no bubble.

#include "UI/HUD/Offers/OfferIcon.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class UserOfferPiggyBank;

class OfferIconPiggyBank : public OfferIcon {
public:
    static constexpr engine::Vector2 CHEST_SIZE{126, 95};
    static constexpr engine::Vector2 PIG_SIZE{92, 108};

    engine::Handle<engine::Image> dynamicImage;
    engine::Handle<engine::GameObject> dynamicPanel;
    engine::Handle<engine::Image> itemImage;
    // Leaves the icon for the panel when a panel takes the icon.
    engine::Handle<engine::RectTransform> amountPanel;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> tape;

    UserOfferPiggyBank* Offer() const { return _offer.get(); }

    void SetData(std::shared_ptr<IOfferIconTimerData> data) override;
    void UpdateAll(const UserOfferPiggyBank* offer);
    void UpdateIcon(const UserOfferPiggyBank* offer);
    void UpdateAmount(const UserOfferPiggyBank* offer);
    void SetAlarm();
    void SetAmountPosition();
    // The position is ignored: only the page matters.
    void CheckAmountVisible(engine::Vector2 v);
    void OnLocaleChange();
    void AddListeners() override;
    void RemoveListeners() override;

protected:
    void OnDestroy() override;

private:
    bool IsEnergy() const;
    void LoadContent();
    void LoadPicture(engine::Image* target, const std::string& file) const;
    void HideAlarm();

    std::shared_ptr<UserOfferPiggyBank> _offer;
    engine::CompositeDisposable _listeners;
    bool _listensToScroller = false;
};
