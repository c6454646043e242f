#pragma once
// The hint of a farmer-pass prize: what the prize is, and for a premium prize
// whose pass is not bought a tap that leads to the premium purchase.

#include "UI/Hints/HintGeneric.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

class UserOfferFarmerPassThreshold;

namespace engine {
class GameObject;
class Text;
} // namespace engine

class FPPrizeHint : public HintGeneric<std::shared_ptr<UserOfferFarmerPassThreshold>> {
public:
    engine::Handle<engine::Text> resultTitle;
    engine::Handle<engine::Text> resultDesc;
    engine::Handle<engine::Text> premTitle;
    engine::Handle<engine::Text> premDesc;
    engine::Handle<engine::GameObject> premDescRow;
    // The pointer tails at the top (premium prizes) and at the bottom.
    engine::Handle<engine::GameObject> topPipka;
    engine::Handle<engine::GameObject> botPipka;
    // Opens the premium purchase; set by the screen that sets the hint up,
    // which knows what to refresh after a purchase.
    std::function<void()> OpenPremiumWindow;

    void SetData(std::shared_ptr<UserOfferFarmerPassThreshold> data) override;

protected:
    void OnOnDestroy() override;

private:
    void FillLockedPremium(const UserOfferFarmerPassThreshold& threshold);
    void FillPrize(const UserOfferFarmerPassThreshold& threshold);
    void AddBuyTap();
    void RemoveBuyTap();

    engine::Disposable _buyTap;
};
