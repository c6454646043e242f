/*
 * Parses an entry text such as "items:5" into an id, and looks that id up in the loaded catalogues
 * on demand.
 */
#include "Static/Drops/DropItem.h"

#include "Game.h"
#include "Static/Drops/Drops.h"
#include "Static/Items/Items.h"
#include "Static/StaticCollection.h"
#include "Static/StaticData.h"

#include <charconv>

namespace {

int ParseInt(std::string_view text)
{
    int value = 0;
    // Text that does not begin with a number, or a number too large for int, leaves 0; "12x" gives
    // 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

DropItem::DropItem(std::string_view item, int count) : Count(count)
{
    auto colon = item.find(':');
    auto kind = item.substr(0, colon);
    auto id = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    if (kind == "items") {
        _item = ParseInt(id);
    } else if (kind == "drops") {
        _drop = ParseInt(id);
    }
}

std::shared_ptr<Item> DropItem::GetItem() const
{
    // Id 0 stands for no item, as in a nested drop's entry.
    if (_item < 1 || !Game::Static || !Game::Static->Items) {
        return nullptr;
    }
    return Game::Static->Items->Get(_item);
}

std::shared_ptr<Drop> DropItem::GetDrop() const
{
    if (_drop == 0 || !Game::Static || !Game::Static->Drops) {
        return nullptr;
    }
    return Game::Static->Drops->Get(_drop);
}
