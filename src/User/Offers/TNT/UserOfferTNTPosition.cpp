/*
 * Reads one position of the bomb offer from its JSON record and turns the bank ids in it into bank
 * items.
 */
#include "User/Offers/TNT/UserOfferTNTPosition.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "User/UserData.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

namespace {

std::shared_ptr<UserBankItem> TntBankPosition(int id)
{
    const UserBank* bank = Game::User != nullptr ? Game::User->Bank.get() : nullptr;
    return bank != nullptr ? bank->GetById(id) : nullptr;
}

} // namespace

template <class T>
T UserOfferTNTPosition::GetValue(const nlohmann::ordered_json& token, std::string_view key)
{
    if (!token.is_object()) {
        return T{};
    }
    const auto found = token.find(std::string(key));
    return found != token.end() ? engine::json::FromJson<T>(*found) : T{};
}

// The template's body is visible only in this source, so other sources can link just the types
// instantiated here; using a further type needs another line.
template std::optional<std::string> UserOfferTNTPosition::GetValue(const nlohmann::ordered_json&, std::string_view);
template std::optional<ItemCount> UserOfferTNTPosition::GetValue(const nlohmann::ordered_json&, std::string_view);
template std::optional<int> UserOfferTNTPosition::GetValue(const nlohmann::ordered_json&, std::string_view);

void UserOfferTNTPosition::Update(const nlohmann::ordered_json& obj)
{
    Sale = GetValue<std::optional<std::string>>(obj, "sale");
    Its = GetValue<std::optional<ItemCount>>(obj, "its");
    Oits = GetValue<std::optional<ItemCount>>(obj, "oits");
    Rits = GetValue<std::optional<ItemCount>>(obj, "rits");
    Icon = GetValue<std::optional<std::string>>(obj, "icon");
    // The id is resolved once, now, so the bank should be loaded before the record is applied:
    // without it the pointer becomes null until a later record names the key again.
    if (const auto pos = GetValue<std::optional<int>>(obj, "pos")) {
        Pos = TntBankPosition(*pos);
    }
    if (const auto oldPos = GetValue<std::optional<int>>(obj, "old_pos")) {
        OldPos = TntBankPosition(*oldPos);
    }
}
