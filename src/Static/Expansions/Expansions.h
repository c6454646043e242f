#pragma once
// The farm expansions ("expansions.json"), with their prices and tickets by
// expansion number. The map model asks for the next one: the number of
// expansions the player owns plus 1, which is past the table once all are bought.

#include "Static/Expansions/Expansion.h"
#include "Static/StaticCollection.h"

#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class Item;

class Expansions : public StaticCollection<Expansion> {
public:
    Expansions() = default;
    explicit Expansions(std::shared_ptr<Map> all);
    explicit Expansions(const engine::json::Value* tree);

    // None for a number without an expansion.
    std::optional<std::vector<ItemCount>> GetPriceByCount(int count) const;
    // None for a number without an expansion, without a ticket, or whose ticket item is unknown.
    std::shared_ptr<Item> GetTicketByCount(int count) const;

    // By expansion number; a later record with the same number wins.
    std::unordered_map<int, std::vector<ItemCount>> Prices;
    std::unordered_map<int, int> Tickets;

private:
    void BuildTables();
};

template <>
struct MergeMembers<Expansions> {
    using T = Expansions;
    static constexpr std::string_view Name = "Expansions";
    static constexpr auto Members = std::tuple_cat(MergeMembers<StaticCollection<Expansion>>::Members,
        std::make_tuple(ParamDecorator("Prices", &T::Prices, MergeType::REWRITE),
            ParamDecorator("Tickets", &T::Tickets, MergeType::REWRITE)));
};
