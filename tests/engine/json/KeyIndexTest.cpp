#include "engine/json/KeyIndex.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

namespace {

// Keys that share their first eight bytes, differ only in length, or are
// empty must still each find their own place, and near misses none.
TEST(KeyIndexTest, FindsEachKeyAndNothingElse)
{
    static constexpr std::array<std::string_view, 7> keys{
        "id", "store_clear_price", "store_clear_prices", "store_cl", "", "a", "store_clear_pricf_"};
    const engine::json::KeyIndex index(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(index.Find(keys[i]), std::optional<std::size_t>(i)) << keys[i];
    }
    for (std::string_view miss : {"ID", "store_clear_pricf", "store_c", "store_cle", "b", "i", "idd"}) {
        EXPECT_EQ(index.Find(miss), std::nullopt) << miss;
    }
}

} // namespace
