/*
 * Turns a journal record into a chat entry and into the race task shown for it. The item comes
 * from its own field or from an "id:count" string, and both forms are evened out in a copy of the
 * record, from which the task is then built.
 */
#include "User/Chat/CommunityRacingLog.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageLogServer.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/Racing/RacingTask.h"

#include <charconv>

namespace {

std::shared_ptr<Item> JournalCatalogueItem(int id)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
}

// "id:count"; a part that is not a number reads 0.
std::pair<int, int> ItemAndCount(std::string_view its)
{
    // The value stays 0 when no digit leads the text.
    const auto number = [](std::string_view text) {
        int value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    const std::size_t colon = its.find(':');
    if (colon == std::string_view::npos) {
        return {number(its), 0};
    }
    return {number(its.substr(0, colon)), number(its.substr(colon + 1))};
}

} // namespace

CommunityRacingLog::CommunityRacingLog(const ChatMessageLogServer& record)
    : UserMessage(&record), Type(record.type), Uid(record.uid), Slot(record.slot)
{
    // The journal's own "type" and "uid" are not the chat message's.
    type = 0;
    uid1.clear();
    ChatMessageLogServer task = record;
    if (record.item) {
        Item = JournalCatalogueItem(*record.item);
    } else if (!record.its.empty()) {
        const auto [itemId, count] = ItemAndCount(record.its);
        Item = JournalCatalogueItem(itemId);
        Count = count;
        task.item = itemId;
    }
    // A count of its own wins over the one in the string: "5:3" with a count of 4 gives 4 of item
    // 5.
    if (record.cnt) {
        Count = *record.cnt;
    }
    // Set after both sources of the count were read, so the task and the entry agree.
    task.cnt = Count;
    TimeTask = record.time;
    Score = record.rwrd;
    LogTime = record.logTime;
    RacingTask = std::make_shared<::RacingTask>(::RacingTask::OfCommunityRacingLog(task));
}
