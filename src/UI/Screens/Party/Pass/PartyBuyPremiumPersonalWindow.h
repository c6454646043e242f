#pragma once
// Sells the premium production of one guest task type (food, cocktail, spa or
// clothes) for real money at half price: the standard and the premium look
// side by side, the buy button and the sale badge coming in after a moment.

#include "UI/Screens/Party/PartyWindow.h"
#include "User/Offers/Party/GuestTask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class ParticleSystem;
class Text;
} // namespace engine
class AbstractAnimationController;
class ButtonTextIcon;
class PartyGuestAvatar;
class UserBankItem;

class PartyBuyPremiumPersonalWindow : public PartyWindow {
public:
    static constexpr float IN_DELAY = 0.5f;
    static constexpr float FADE_TIME = 0.5f;

    // None, and nothing opened, when the player already holds the type's item.
    static PartyBuyPremiumPersonalWindow* Of(GuestTask::TaskType type, std::function<void()> onBuy);

    std::string ClassName() const override { return "PartyBuyPremiumPersonalWindow"; }

    void Init(GuestTask::TaskType type, std::shared_ptr<UserStoryOfferParty> party,
        std::shared_ptr<UserBankItem> position, std::function<void()> onBuy);

    engine::Handle<engine::Text> title, desc, saleText;
    engine::Handle<PartyGuestAvatar> avaStandart, avaPremium;
    engine::Handle<engine::CanvasGroup> saleGroup, btnGroup;
    engine::Handle<engine::GameObject> saleBadge;
    engine::Handle<ButtonTextIcon> btn;
    engine::Handle<engine::ParticleSystem> btnParticles;
    GuestTask::TaskType prodType = GuestTask::Food;
    AbstractAnimationController* saleController = nullptr;

protected:
    void OnAwake() override;

private:
    engine::Promise<void> BtnInAnim();
    void SaleInAnim();
    void Buy(const std::shared_ptr<UserBankItem>& position, const std::function<void()>& onBuy);
};
