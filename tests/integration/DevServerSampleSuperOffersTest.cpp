// The super shops of the sample (coins "sm1", crystals "sm2", story energy
// "se"), stock or patched in by a scenario, sell what a player would buy: no
// position gives back the item it is priced in (coins sold for coins, or
// crystals bought with crystals and a bonus of more crystals), the energy
// shop, whose rows show one item, gives that item alone (a bank position it
// sells included), a daily position renews within the day its title
// promises, a weekly one within the week, a monthly one within the month and
// after the weekly one; nor do two positions of a player's shops trade coins
// for crystals and back at a profit.

#include "integration/DevServerProcess.h"
#include "integration/DevServerWire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using devserver_wire::Json;

const std::set<std::string> SUPER_SHOPS{"sm1", "sm2", "se"};

constexpr int LAST_DAILY_POSITION = 3;
constexpr int WEEKLY_POSITION = 4;
constexpr int MONTHLY_POSITION = 5;
constexpr std::int64_t DAY = 24 * 60 * 60;
constexpr std::int64_t WEEK = 7 * DAY;
constexpr std::int64_t SHOP_MONTH = 31 * DAY;
constexpr int SHOP_COINS = 1;
constexpr int SHOP_CRYSTALS = 2;

bool IsSuperShop(const Json& action)
{
    return action.is_object() && SUPER_SHOPS.contains(action.value("type", ""));
}

// The offers of the super shops among a player's actions.
std::vector<Json> SuperShops(const Json& actions)
{
    std::vector<Json> shops;
    for (const auto& [id, action] : actions.items()) {
        if (IsSuperShop(action)) {
            shops.push_back(action);
        }
    }
    return shops;
}

// The super shops a scenario's player patches add, whole or one action at a time.
std::vector<Json> PatchedSuperShops(const Json& operations)
{
    std::vector<Json> shops;
    for (const Json& operation : operations) {
        const std::string path = operation.value("path", "");
        const Json& value = operation.contains("value") ? operation["value"] : Json();
        if (path == "/action") {
            for (const Json& shop : SuperShops(value)) {
                shops.push_back(shop);
            }
        } else if (path.starts_with("/action/") && path.find('/', 8) == std::string::npos && IsSuperShop(value)) {
            shops.push_back(value);
        }
    }
    return shops;
}

// The seconds of a relative end time ("now+50400"); none for any other form.
std::optional<std::int64_t> SecondsFromNow(const Json& time)
{
    const std::string text = time.is_string() ? time.get<std::string>() : "";
    if (!text.starts_with("now+")) {
        return std::nullopt;
    }
    return std::stoll(text.substr(4));
}

// Every item a position gives: its single item and its further items, the bonus among them.
std::set<int> RewardItemIds(const Json& variant)
{
    std::set<int> ids;
    if (variant.contains("item") && variant["item"].is_object()) {
        ids.insert(variant["item"].value("id", 0));
    }
    for (const Json& item : variant.value("items", Json::array())) {
        ids.insert(item.value("id", 0));
    }
    return ids;
}

// The end of a position's first variant, in seconds from now; none without a relative end.
std::optional<std::int64_t> FirstShopEndFromNow(const Json& positions, int position)
{
    const Json variants = positions.value(std::to_string(position), Json::array());
    return variants.empty() ? std::nullopt : SecondsFromNow(variants[0].value("time", Json()));
}

// How many rewards a variant gives; a real-money one gives its bank position's.
std::size_t RewardCount(const Json& variant, const Json& bank)
{
    if (variant.contains("pos")) {
        return bank.value(std::to_string(variant.value("pos", 0)), Json::object()).value("its", Json::array()).size();
    }
    const std::size_t single = variant.contains("item") && variant["item"].is_object() ? 1 : 0;
    return single + variant.value("items", Json::array()).size();
}

void ExpectSoldSensibly(const Json& shop, const Json& bank, std::size_t& checked)
{
    SCOPED_TRACE("offer " + std::to_string(shop.value("id", 0)) + " (" + shop.value("type", "") + ")");
    const Json positions = shop.value("data", Json::object());
    for (const auto& [key, variants] : positions.items()) {
        const int position = std::stoi(key);
        for (const Json& variant : variants) {
            ++checked;
            const std::set<int> rewards = RewardItemIds(variant);
            if (shop.value("type", "") == "se") {
                EXPECT_EQ(RewardCount(variant, bank), 1u)
                    << "energy position " << position << " gives more than its row shows: " << variant.dump();
            }
            std::vector<Json> prices = variant.value("price_array", Json::array()).get<std::vector<Json>>();
            if (variant.contains("price") && variant["price"].is_object()) {
                prices.push_back(variant["price"]);
            }
            for (const Json& price : prices) {
                EXPECT_FALSE(rewards.contains(price.value("id", 0)))
                    << "position " << position << " gives back the item it is priced in: " << variant.dump();
            }
            const std::optional<std::int64_t> left = SecondsFromNow(variant.value("time", Json()));
            if (left && position <= LAST_DAILY_POSITION) {
                EXPECT_LE(*left, DAY) << "daily position " << position << " renews after a day";
            } else if (left && position == WEEKLY_POSITION) {
                EXPECT_LE(*left, WEEK) << "the weekly position renews after a week";
            } else if (left && position == MONTHLY_POSITION) {
                EXPECT_LE(*left, SHOP_MONTH) << "the monthly position renews after a month";
            }
        }
    }
    const std::optional<std::int64_t> weekly = FirstShopEndFromNow(positions, WEEKLY_POSITION);
    const std::optional<std::int64_t> monthly = FirstShopEndFromNow(positions, MONTHLY_POSITION);
    if (weekly && monthly) {
        EXPECT_GT(*monthly, *weekly) << "the monthly position renews with or before the weekly one";
    }
}

// How many of an item a variant gives, bonuses aside.
std::int64_t ShopRewardCountOf(const Json& variant, int item)
{
    std::int64_t count = 0;
    std::vector<Json> rewards = variant.value("items", Json::array()).get<std::vector<Json>>();
    if (variant.contains("item") && variant["item"].is_object()) {
        rewards.push_back(variant["item"]);
    }
    for (const Json& reward : rewards) {
        count += reward.value("id", 0) == item ? reward.value("cnt", std::int64_t{0}) : 0;
    }
    return count;
}

// The best rate at which the shops give `bought` for `paid` alone: how many
// of it one of `paid` buys, zero where no position sells it so.
double BestShopRate(const std::vector<Json>& shops, int paid, int bought)
{
    double best = 0;
    for (const Json& shop : shops) {
        const Json positions = shop.value("data", Json::object());
        for (const auto& [key, variants] : positions.items()) {
            for (const Json& variant : variants) {
                const Json price = variant.value("price", Json());
                const std::int64_t count = ShopRewardCountOf(variant, bought);
                if (price.is_object() && price.value("id", 0) == paid && price.value("cnt", 0) > 0 && count > 0) {
                    best = std::max(best, static_cast<double>(count) / price.value("cnt", 1));
                }
            }
        }
    }
    return best;
}

void ExpectNoShopRoundTripProfit(const std::vector<Json>& shops)
{
    const double crystalsForACoin = BestShopRate(shops, SHOP_COINS, SHOP_CRYSTALS);
    const double coinsForACrystal = BestShopRate(shops, SHOP_CRYSTALS, SHOP_COINS);
    EXPECT_LE(crystalsForACoin * coinsForACrystal, 1.0)
        << "a coin buys " << crystalsForACoin << " crystals, each of which buys " << coinsForACrystal << " coins";
}

TEST(DevServerSampleSuperOffers, NoSuperShopPositionGivesBackItsPriceOrTradesBackAtAProfitAndEachRenewsWithinItsPeriod)
{
    const DevServerProcess server;
    std::size_t checked = 0;
    for (const char* file : {"player.json", "player_tutor.json"}) {
        SCOPED_TRACE(file);
        const Json player = Json::parse(devserver_wire::ReadFile(server.DataFolder() / file));
        const std::vector<Json> shops = SuperShops(player.value("action", Json::object()));
        for (const Json& shop : shops) {
            ExpectSoldSensibly(shop, player.value("bank", Json::object()), checked);
        }
        ExpectNoShopRoundTripProfit(shops);
    }
    const Json stock = Json::parse(devserver_wire::ReadFile(server.DataFolder() / "player.json"));
    const Json stockBank = stock.value("bank", Json::object());
    for (const auto& entry : std::filesystem::directory_iterator(server.DataFolder() / "scenarios")) {
        SCOPED_TRACE(entry.path().filename().string());
        const Json scenario = Json::parse(devserver_wire::ReadFile(entry.path()));
        std::vector<Json> shops = SuperShops(stock.value("action", Json::object()));
        for (const Json& shop : PatchedSuperShops(scenario.value("player", Json::array()))) {
            ExpectSoldSensibly(shop, stockBank, checked);
            shops.push_back(shop);
        }
        ExpectNoShopRoundTripProfit(shops);
    }
    // A walk that reaches no position would pass on any data.
    EXPECT_GT(checked, 20u);
}

} // namespace
