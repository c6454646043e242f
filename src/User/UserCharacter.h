#pragma once
// The player's character as the map uses it: its id, the sex word and the
// clothes pack of each sex. The social subsystem fills and dresses it.

#include "User/Character/UserClothesPack.h"

#include "engine/core/Reactive.h"

#include <map>
#include <memory>
#include <string>

class UserCharacter {
public:
    static constexpr int MALE_CHAR_ID = 2;

    // "guy" for the male character, "girl" otherwise.
    static std::string GetSex(int charId) { return charId == MALE_CHAR_ID ? "guy" : "girl"; }
    std::string Sex() const { return GetSex(CharId.Value()); }
    bool IsMale() const { return CharId.Value() == MALE_CHAR_ID; }
    // The pack of the character's sex.
    std::shared_ptr<UserClothesPack> CurrentPack() const
    {
        const auto found = Packs.find(Sex());
        return found != Packs.end() ? found->second : nullptr;
    }

    engine::ReactiveProperty<int> CharId;
    std::map<std::string, std::shared_ptr<UserClothesPack>> Packs{
        {"guy", std::make_shared<UserClothesPack>()}, {"girl", std::make_shared<UserClothesPack>()}};
};
