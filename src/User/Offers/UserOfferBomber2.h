#pragma once
// The bomber who walks the home farm for a while; when his time is over with a
// prize waiting, his map offer puts down a box that claims it. The offer stays
// in the list after the server disables it, so the prize can still be taken.

#include "IsoEngine/IsoCell.h"
#include "Static/Items/ItemCount.h"
#include "User/Offers/IUserMapOffer.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Entity;

class UserOfferBomber2 : public UserOfferDynamicContent, public IUserMapOffer, public IAreasOffer {
public:
    static constexpr int AreaId = 1;

    using UserOfferDynamicContent::UserOfferDynamicContent;

    std::shared_ptr<Entity> BomberEntity;
    std::optional<IsoCell> BomberPos;
    // The prize still to collect; none once it has been taken.
    std::optional<std::vector<ItemCount>> PrizeItems;
    // The server's step: 0 until the information window has been closed once.
    int CurStep = 0;
    // Set by the map offer: run when the offer is found over with a prize waiting.
    std::function<void()> OnTimeLeftWithPrize;

    bool HasBomber() const { return BomberEntity != nullptr && BomberPos.has_value(); }
    void RemovePrizeItems() { PrizeItems.reset(); }

    void Update(const nlohmann::ordered_json& data) override;
    std::string ClassName() const override { return "UserOfferBomber2"; }
    // Passes the tap to this offer's map offer on the current map.
    void OnClick();
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    std::shared_ptr<MapOfferBase> MapOfferFactory(MapOfferController& controller) override;
    bool IsAvailableOnMap(const MapOfferController& controller) const override;
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::vector<int> Areas() const override { return {AreaId}; }

    using UserOfferDynamicContent::TimeLeftString;
    // "completed" once over, else at most two units of the time left.
    std::string TimeLeftString(bool needSeconds, bool needSecondsIfZero) const;
    bool IsAvailable() const override { return UserOffer::IsAvailable() && HasBomber(); }
    bool NeedRemoveOnEnd() const override { return false; }
};
