#pragma once
// The decoration of one story chapter sold at a discount ("island_dec"): the
// shop's decorations that its record lists, on the right panels of the farm
// and of the story.

#include "User/Offers/UserOfferDynamicContent.h"

#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <vector>

class ShopItemEntity;

class UserOfferChapterDecor : public UserOfferDynamicContent {
public:
    static constexpr std::string_view CONTENT_NAME = "chapter_decor_offer_window";

    explicit UserOfferChapterDecor(int id) : UserOfferDynamicContent(id) {}

    // Story areas where the offer applies.
    std::vector<int> Areas;
    int Sale = 0;
    std::optional<ItemCount> Price;
    // Only shop entries that sell an entity.
    std::vector<std::shared_ptr<ShopItemEntity>> ShopList;
    int ChapterId = 0;

    std::string ClassName() const override { return "UserOfferChapterDecor"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Right; }
    std::vector<OffersPanelType> PanelTypes() const override { return {OffersPanelType::Right, OffersPanelType::StoryRight}; }
    // Nothing to sell is nothing to show.
    bool IsAvailable() const override;
    std::string ChapterName() const;
    // The offer's description with the chapter's name.
    std::string Desc() const override;
    void Update(const nlohmann::ordered_json& data) override;
    // The shop makes its entries anew whenever an answer brings them: the list
    // takes the shop's current entry of each id, so that one bought alone shows
    // as bought.
    void RefreshShopList();
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
};
