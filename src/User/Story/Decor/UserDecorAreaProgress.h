#pragma once
// The decor one story area sells to the current player: the decors with their
// shop entries and prices, and the discounted price of buying all that remain,
// which each purchase lowers until nothing is left to buy that way.

#include "Static/Items/ItemCount.h"
#include "User/Story/Decor/UserStoryDecor.h"

#include "engine/json/OrderedMap.h"

#include <optional>
#include <vector>

struct ServerStoryAreaDecor;

class UserDecorAreaProgress {
public:
    using Decors = engine::json::OrderedMap<int, UserStoryDecor>;

    // A copy of the decor, or none: an answer may replace the decor map while a window still holds it.
    std::optional<UserStoryDecor> operator[](int decorId) const;
    const Decors& All() const { return _decors; }
    // The decors whose shop entry is still locked, in map order; a decor without an entry is left out.
    std::vector<UserStoryDecor> GetAllLockedDecors() const;
    // Lowers the buy-all price by the decor's discounted price, in the same currency only.
    void OnBuyDecor(const std::optional<UserStoryDecor>& decor);
    void Update(const ServerStoryAreaDecor& record);

    std::optional<ItemCount> AllDecorCost;
    // Percent off the buy-all price.
    float AllDecorSale = 0.0f;

private:
    Decors _decors;
};
