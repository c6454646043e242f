/*
 * Gathers the fixed texts that select an item slot; they are compared exactly, so their spelling
 * must match the settings file's keys.
 */
#pragma once
// The item-type keys of the forest settings file's item table.

#include <string_view>

class ForestGameItemType {
public:
    static constexpr std::string_view LOLLIPOP = "lollipop";
    static constexpr std::string_view BOOST_1 = "boost_1";
    static constexpr std::string_view BOOST_2 = "boost_2";
    static constexpr std::string_view BOOST_3 = "boost_3";
    static constexpr std::string_view KEY_1 = "key_1";
    static constexpr std::string_view KEY_2 = "key_2";
    static constexpr std::string_view KEY_3 = "key_3";

    // Holds constants only, so no object can be made.
    ForestGameItemType() = delete;
};
