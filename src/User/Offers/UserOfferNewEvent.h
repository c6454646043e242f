#pragma once
// The announcement of a new event ("ne"): a timed offer of the left panel
// whose window shows two pictures of its own content folder.

#include "User/Offers/UserOffer.h"

#include <string>

class UserOfferNewEvent : public UserOffer {
public:
    static constexpr std::string_view CONTENT_PATH = "img/offers/content/ne/";

    explicit UserOfferNewEvent(int id) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferNewEvent"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    // The content folder, the offer id, "/" and the file.
    std::string GetFilePath(const std::string& fileName) const override;
    std::string LeftImage() const { return GetFilePath("img_l"); }
    std::string RightImage() const { return GetFilePath("img_r"); }
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
};
