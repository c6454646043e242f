#pragma once
// The decor story offer ("island_dec2"): a small set of story decorations,
// each sold for its own price or bank position, on the right panels of the
// farm and of the story.

#include "User/Offers/UserOfferDecorStoryTender.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include <vector>

class UserOfferDecorStory : public UserOfferDynamicContent {
public:
    static constexpr std::string_view CONTENT_NAME = "story_decor_offer_window";

    explicit UserOfferDecorStory(int id) : UserOfferDynamicContent(id) {}

    std::vector<int> Areas;
    // Only tenders with a known decoration; a record's list replaces them all.
    std::vector<UserOfferDecorStoryTender> Tenders;

    std::string ClassName() const override { return "UserOfferDecorStory"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Right; }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::Right, OffersPanelType::StoryRight}; }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
};
