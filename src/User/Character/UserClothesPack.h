#pragma once
// One gender's clothes: the clothes name worn in each clothes group. The full
// outfit ("clothes") is drawn instead of the single garments. The shop and the
// server's clothes records fill it with the character model.

#include <map>
#include <string>

class UserClothesPack {
public:
    static constexpr const char* DEF_CLOTHES = "def";
    static constexpr const char* CLOTHES = "clothes";
    // The skin folder of full outfits.
    static constexpr const char* FULL = "skins_full";

    // The name worn in the group; "def" when the group is empty.
    std::string Get(const std::string& group) const;
    void SetClothesItem(const std::string& group, const std::string& name) { _items[group] = name; }

private:
    std::map<std::string, std::string> _items;
};
