#pragma once
// The offer for joining the game's social group ("sg"): until the server
// reports the step done its icon opens the window with the group links;
// afterwards the icon shows the gift and takes it from the server.

#include "User/Offers/UserOffer.h"

#include "Static/Items/ItemCount.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class UserOfferSocialGroup : public UserOffer {
public:
    static constexpr std::string_view TYPE = "sg";
    static constexpr std::string_view IMAGE = "bg";
    static constexpr std::string_view GIFT_OK = "gift_ok";
    static constexpr std::string_view GIFT_VK = "gift_vk";

    explicit UserOfferSocialGroup(int id) : UserOffer(id) {}

    std::optional<std::vector<ItemCount>> Reward;
    std::optional<std::vector<std::string>> Links;
    // 0 until the player has joined.
    int CurStep = 0;

    std::string ClassName() const override { return "UserOfferSocialGroup"; }
    OffersPanelType MainPanelType() const override { return OffersPanelType::Left; }
    std::string ImgBack() const { return GetFilePath(std::string(IMAGE)); }
    std::string ImgOkGift() const { return GetFilePath(std::string(GIFT_OK)); }
    std::string ImgVkGift() const { return GetFilePath(std::string(GIFT_VK)); }
    bool CanGetReward() const { return CurStep > 0; }
    // The icon name of the item's id; none for no item or one without an entry.
    std::optional<std::string> GetItemIcon(const ItemCount* item) const;
    void Update(const nlohmann::ordered_json& data) override;
    // The join window before the step is done, else the reward.
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;
    // Shows the gift in the reward window, which takes it from the server.
    void TryGetReward();
    // Rejected at once before the step is done; else resolved once the answer is applied.
    engine::Promise<void> GetReward();

private:
    std::map<int, std::string> _icons;
};
