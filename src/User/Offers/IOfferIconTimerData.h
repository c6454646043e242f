#pragma once
// What an offer icon shows and asks of its data: timed offers, quest icons and
// mini-game offers all implement it.

#include "Network/Logs/ServerLogsParams.h"
#include "Network/Queries/ServerObjects/Offers/GroupOfferData.h"
#include "UI/HUD/Offers/OffersPanelType.h"

#include "engine/core/Promise.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OfferIcon;

class IOfferIconTimerData {
public:
    virtual ~IOfferIconTimerData() = default;

    virtual std::string TimeLeftString() const = 0;
    // Whole seconds, never below 0.
    virtual std::int64_t TimeLeft() const = 0;
    virtual OffersPanelType MainPanelType() const = 0;
    virtual std::vector<OffersPanelType> PanelTypes() const = 0;
    // Lower first on the panels.
    virtual int SortIndex() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool NeedShowIcon() const = 0;
    virtual engine::Vector3 IconScale() const = 0;
    // Makes the icon from the data's template and binds it; rejected when there is no template.
    virtual engine::Promise<OfferIcon*> GetIcon() = 0;
    virtual void OnAdd() = 0;
    virtual void OnRemove() = 0;
    virtual void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) = 0;
    // Given to the panel's group once two or more such icons share the panel.
    virtual bool HideFromPanel() const = 0;
    virtual bool IsGroup() const = 0;
    // How the server wants the icon presented; none without a group.
    virtual std::optional<GroupOfferData> Group() const = 0;
    // The text form written to the game log.
    virtual std::string ToString() const = 0;
};
