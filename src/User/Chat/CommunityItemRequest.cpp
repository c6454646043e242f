/*
 * Holds one item request and merges server records into it. A field missing from a record keeps
 * its earlier value, so a partial record is enough for an update. The collected count is
 * recomputed from the whole gift string, not added to, so applying the same record twice changes
 * nothing.
 */
#include "User/Chat/CommunityItemRequest.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageRequestServer.h"
#include "Static/Items/Item.h"
#include "User/UserData.h"

#include <algorithm>
#include <charconv>

CommunityItemRequest::CommunityItemRequest(
    std::string uid, std::int32_t tokenRequestId, const ChatMessageRequestServer& record)
    : UserCommonMessage(&record), Uid(std::move(uid)), TokenRequestId(tokenRequestId)
{
    if (TokenRequestId < 0) {
        GameLogger::error("Пришел tokenRequestId < 0, а договаривались, что будет 0 для базового запроса предметов в соседстве.");
        TokenRequestId = 0;
    }
    Update(record);
}

void CommunityItemRequest::Update(const ChatMessageRequestServer& record)
{
    StartTime = record.stm.value_or(StartTime);
    EndTime = record.etm.value_or(EndTime);
    TakeTime = record.end.value_or(TakeTime);
    // Item and count are replaced only as a pair; a record with just one of them leaves the old
    // pair.
    if (record.item && record.cnt) {
        ItemCount = ::ItemCount(*record.item, *record.cnt);
    }
    if (ItemCount && ItemCount->Count == 0) {
        GameLogger::error("В запросе заказали 0 предметов");
    }
    if (record.data) {
        CollectedCount = SumOfGifts(*record.data);
    }
}

std::int32_t CommunityItemRequest::SumOfGifts(std::string_view data)
{
    std::int32_t sum = 0;
    std::size_t start = 0;
    while (start <= data.size()) {
        // The last part has no bar, so the end of the data stands in for it and start then passes
        // the size, ending the loop. "a:2|b:3" gives the parts "a:2" and "b:3" and the sum 5.
        const std::size_t bar = std::min(data.find('|', start), data.size());
        const std::string_view part = data.substr(start, bar - start);
        const std::size_t colon = part.find(':');
        if (colon != std::string_view::npos) {
            std::string_view count = part.substr(colon + 1);
            // Drops anything after a second colon: "a:2:9" counts 2.
            count = count.substr(0, count.find(':'));
            std::int32_t value = 0;
            const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), value);
            if (error == std::errc() && end == count.data() + count.size()) {
                sum += value;
            }
        }
        start = bar + 1;
    }
    return sum;
}

std::string CommunityItemRequest::Text() const
{
    if (TakeTime < 1) {
        return Game::Localize("chat_message_request_item");
    }
    const auto item = ItemCount ? ItemCount->GetItem() : nullptr;
    return Game::Localize("chat_message_take_item", {SenderName(), item != nullptr ? item->Name() : std::string()});
}

bool CommunityItemRequest::IsCurrentUser() const { return Game::User != nullptr && Uid == Game::User->Uid(); }

// Also 0 for a request without an end time, which is why IsActive and NeedToDelete test EndTime
// first.
std::int64_t CommunityItemRequest::TimeLeftToEnd() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }
