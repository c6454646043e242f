/*
 * Holds one area's decor offers and keeps the buy-all price in step with single purchases between
 * server answers.
 */
#include "User/Story/Decor/UserDecorAreaProgress.h"

#include "Network/Queries/ServerObjects/Story/ServerStoryAreaDecor.h"
#include "Static/Shop/ShopItemEntity.h"

#include <cmath>

std::optional<UserStoryDecor> UserDecorAreaProgress::operator[](int decorId) const
{
    const auto found = _decors.find(decorId);
    if (found == _decors.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<UserStoryDecor> UserDecorAreaProgress::GetAllLockedDecors() const
{
    std::vector<UserStoryDecor> locked;
    for (const auto& [id, decor] : _decors) {
        const auto entry = decor.Shop.ShopItem();
        if (entry != nullptr && entry->Locked()) {
            locked.push_back(decor);
        }
    }
    return locked;
}

void UserDecorAreaProgress::OnBuyDecor(const std::optional<UserStoryDecor>& decor)
{
    if (!AllDecorCost || !decor || !decor->Cost || decor->Cost->ItemId != AllDecorCost->ItemId) {
        return;
    }
    // With a 20 percent sale, a decor costing 50 takes (100 - 20) * 50 * 0.01 = 40 off the total,
    // so 300 becomes 260.
    const float reduction = (100.0f - AllDecorSale) * static_cast<float>(decor->Cost->Count) * 0.01f;
    // In the default rounding mode halves go to the even number: 2.5 lowers the price by 2.
    AllDecorCost->Count -= static_cast<int>(std::nearbyint(reduction));
    if (AllDecorCost->Count < 1) {
        AllDecorCost.reset();
    }
}

void UserDecorAreaProgress::Update(const ServerStoryAreaDecor& record)
{
    if (record.AllCost) {
        AllDecorCost = record.AllCost;
    }
    // A sale of -1 leaves the held percentage alone, as a missing one does.
    if (record.Sale && *record.Sale != -1) {
        AllDecorSale = static_cast<float>(*record.Sale);
    }
    if (record.Decors) {
        _decors = *record.Decors;
    }
}
