#pragma once
// The inline currency icons that texts carry as sprite tags of the text renderer.

#include <concepts>
#include <optional>
#include <string_view>

class GameTextIcons {
public:
    GameTextIcons() = delete;

    static constexpr std::string_view MONEY_1 = "<sprite=\"money_icons\" name=\"money1\">";
    static constexpr std::string_view MONEY_2 = "<sprite=\"money_icons\" name=\"money2\">";

    // The tag of the first or second money; none for any other item.
    template <typename Item>
        requires requires(const Item& item) {
            { item.IsMoney1() } -> std::convertible_to<bool>;
            { item.IsMoney2() } -> std::convertible_to<bool>;
        }
    static std::optional<std::string_view> GetTextSpriteFromItem(const Item& item)
    {
        if (item.IsMoney1()) {
            return MONEY_1;
        }
        if (item.IsMoney2()) {
            return MONEY_2;
        }
        return std::nullopt;
    }
};
