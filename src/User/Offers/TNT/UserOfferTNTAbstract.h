#pragma once
// The timed bomb offer's model: its positions, the "general" one the HUD's
// dynamite panel shows, and how much of the offer's run is left.

#include "User/Offers/TNT/UserOfferTNTPosition.h"
#include "User/Offers/UserOfferDynamicContent.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class UserOfferTNTAbstract : public UserOfferDynamicContent {
public:
    // The two looks: no window variant means bombs, "energy" means energy.
    static constexpr std::string_view TYPE_BOMBS = "";
    static constexpr std::string_view TYPE_ENERGY = "energy";
    static constexpr int POSITIONS_COUNT = 3;

    explicit UserOfferTNTAbstract(int id) : UserOfferDynamicContent(id) {}

    std::int64_t TimeStart = 0;
    std::vector<std::shared_ptr<UserOfferTNTPosition>> Positions;

    void Update(const nlohmann::ordered_json& data) override;
    std::shared_ptr<UserOfferTNTPosition> GetPositionById(int id) const;
    std::shared_ptr<UserOfferTNTPosition> GetGeneralPosition() const { return GetPositionById(_generalPositionId); }
    // The share of the run that is left, at most 1.
    float GetPassedTimePercent() const;
    // Bought with game currency: the prize command goes with the next batch and the price leaves at once.
    void Buy(const UserOfferTNTPosition& pos, const ItemCount& price);

private:
    int _generalPositionId = -1;
};
