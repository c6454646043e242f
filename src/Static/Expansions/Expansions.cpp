/*
 * Looks up an expansion's price and ticket by its number through two tables built from the
 * collection. Both constructors shown here fill the tables once the base class has its records.
 */
#include "Static/Expansions/Expansions.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Utils/MergeUtil/MergeUtil.h"

#include <utility>

Expansions::Expansions(std::shared_ptr<Map> all) : StaticCollection<Expansion>(std::move(all))
{
    BuildTables();
}

Expansions::Expansions(const engine::json::Value* tree) : StaticCollection<Expansion>(tree)
{
    BuildTables();
}

std::optional<std::vector<ItemCount>> Expansions::GetPriceByCount(int count) const
{
    auto found = Prices.find(count);
    if (found == Prices.end()) {
        return std::nullopt;
    }
    // Returns a copy; an expansion without a price yields an empty list, not nullopt.
    return found->second;
}

std::shared_ptr<Item> Expansions::GetTicketByCount(int count) const
{
    auto found = Tickets.find(count);
    // Ticket 0 means none, so it is never looked up as an item.
    if (found == Tickets.end() || found->second == 0 || !Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    return Game::Static->Items->Get(found->second);
}

void Expansions::BuildTables()
{
    for (const auto& [id, expansion] : *All) {
        if (!expansion) {
            continue;
        }
        // Keyed by number, not id: id 1003 is stored under 3.
        Prices.insert_or_assign(expansion->Number(), expansion->InItems);
        Tickets.insert_or_assign(expansion->Number(), expansion->Ticket);
    }
}

template Expansions& MergeUtil::Merge(Expansions&, const Expansions&);
