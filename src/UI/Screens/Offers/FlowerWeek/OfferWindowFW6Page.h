#pragma once
// A week's page of the new-year flower window: the base page, with the title
// of the week's reward and the sock click of a tap on an opened day.

#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2Page.h"

namespace engine {
class Text;
}

class OfferWindowFW6Page : public OfferWindowFW2Page {
public:
    engine::Handle<engine::Text> rewardName;

    void SetupBanners() override;
    void BannerClick(engine::SkeletonGraphic* banner) override;

protected:
    void Awake() override;
};
