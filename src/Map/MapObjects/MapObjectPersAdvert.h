#pragma once
// What the two advert guests share: the partner whose rewarded advert they
// offer, their bubble with the partner's reward, the advert reward panel, the
// watched advert reported to the server ("adprtntr") or the refusal
// ("adprtntr_cancel"), after either of which the guest leaves.

#include "Map/MapObjects/IMapObjectPersOrderAdvert.h"
#include "Map/MapObjects/MapObjectPersVisitor.h"

#include <memory>

class AdOptions;

class MapObjectPersAdvert : public MapObjectPersVisitor, public IMapObjectPersOrderAdvert {
public:
    std::shared_ptr<UserPartnersPoint> PartnerPoint() const override { return _partnerPoint; }
    // Shows the partner's advert; once it is watched the server is told and the guest leaves.
    void GetReward() override;
    bool Remove() override;
    bool NeedAlarm() const override;

protected:
    void SetPartner(MapPersOrderController* controller, std::shared_ptr<UserPartnersPoint> partnerPoint);
    engine::Promise<MapObjectPanels::Panel> SpawnBubble() override;
    void FillBubble(engine::GameObject& bubble) override;
    PanelType TapPanel() const override { return PanelType::PersAdsReward; }

private:
    void OnAdvertWatched(const AdOptions& adOptions);

    std::shared_ptr<UserPartnersPoint> _partnerPoint;
};
