#pragma once
// The gift offer ("dog"): real-money packs that come with a gift shown in a
// bubble of its window. Its coin and crystal positions can show the picture
// of the bank pack they stand for.

#include "Static/Items/ItemCount.h"
#include "User/Offers/UserOfferDynamicBankItems.h"

#include <optional>
#include <string>
#include <vector>

class Item;

namespace engine {
class Image;
}

class UserOfferDOGift : public UserOfferDynamicBankItems {
public:
    static constexpr const char* CONTENT = "offer_dog_content";

    explicit UserOfferDOGift(int id) : UserOfferDynamicBankItems(id) {}

    std::string ClassName() const override { return "UserOfferDOGift"; }
    bool NeedShowIcon() const override { return IsAvailable() && NeedShow; }
    std::string bankRef() const override { return "dog_offer_"; }
    void Update(const nlohmann::ordered_json& data) override;
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams) override;

    // A coin or crystal item shows its bank pack's picture when the offer names
    // one for it; any other item, or a name no pack has, shows its own icon.
    void LoadIconForItem(engine::Image* image, const Item* item, const UserBankItem* bankItem) const;
    // The picture of the first bank pack sold by the first position showing
    // `icon`: its own asset when `fromBankPack`, else the offers' copy.
    static std::optional<std::string> GetBankPackIcon(const std::string& icon, bool fromBankPack);

    const std::vector<ItemCount>& Gift() const { return gift; }

    std::vector<ItemCount> gift;

private:
    std::optional<std::string> IconNameFor(const Item& item, const UserBankItem& bankItem) const;
};
