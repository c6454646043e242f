/*
 * Merges newspaper records into the held state and sends the two newspaper commands. Both commands
 * share one helper, which hands the answer to the common server-data updater and writes no field
 * itself. Within this class the fields change only in Update, which raises the event once fields
 * and flags agree.
 */
#include "User/Newspaper/UserNewspaper.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Newspaper/NewspaperGetDataOperation.h"
#include "Network/Queries/Operations/Api/Newspaper/NewspaperSendAuctionDataOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/ServerDataUpdater.h"

#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view PNG = ".png";

std::string WithoutPng(std::string name)
{
    // Removes each ".png" it meets, not just one at the end, and searches on from the cut:
    // "a.pngb.png" becomes "ab.png" and then "ab".
    for (auto at = name.find(PNG); at != std::string::npos; at = name.find(PNG, at)) {
        name.erase(at, PNG.size());
    }
    return name;
}

template <class T>
void ReplaceWhenPresent(T& field, const std::optional<T>& value)
{
    if (value) {
        field = *value;
    }
}

// Throws during the call itself, so a caller of UpdateNewspaper or SendAuctionBid gets this error
// directly and receives no promise.
QueryManager& RequireManager()
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        return *Game::Network->QueryManager;
    }
    throw std::logic_error("[UserNewspaper] There is no request manager to send the command");
}

template <class TOperation>
engine::Promise<void> SendAloneAndApply(std::shared_ptr<TOperation> operation)
{
    return RequireManager()
        .RequestPromise(std::move(operation), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // An answer that is null is passed over without an error, and the step still
            // completes.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}

} // namespace

void UserNewspaper::Update(const ServerNewspaper* newspaper)
{
    if (newspaper == nullptr) {
        return;
    }
    if (newspaper->New) {
        UpdateNew(*newspaper->New);
    }
    ReplaceWhenPresent(CommunityLeaders, newspaper->CommuityLeaders);
    ReplaceWhenPresent(UserLeaders, newspaper->UserLeaders);
    ReplaceWhenPresent(CommunityLeader, newspaper->CommuityLeader);
    ReplaceWhenPresent(UserLeader, newspaper->UserLeader);
    ReplaceWhenPresent(Auction, newspaper->Auction);
    // The flags only ever go from false to true here: a later newspaper without the part leaves
    // both the flag and the older value standing.
    HasCommunityLeaders = HasCommunityLeaders || newspaper->CommuityLeaders.has_value();
    HasUserLeaders = HasUserLeaders || newspaper->UserLeaders.has_value();
    HasCommunityLeader = HasCommunityLeader || newspaper->CommuityLeader.has_value();
    HasUserLeader = HasUserLeader || newspaper->UserLeader.has_value();
    HasAuction = HasAuction || newspaper->Auction.has_value();
    // Comes last so that listeners read the finished state; it is raised even for a newspaper that
    // carried none of the parts.
    onUpdate.Invoke();
}

void UserNewspaper::UpdateNew(const ServerNewspaperNew& article)
{
    // Text, title and picture are overwritten by each article, while an article without a time
    // keeps the earlier one.
    Article_new = article.Text;
    Title_new = article.Title;
    Image_new = WithoutPng(article.Img);
    ReplaceWhenPresent(Time_new, article.Time);
}

engine::Promise<void> UserNewspaper::UpdateNewspaper()
{
    return SendAloneAndApply(std::make_shared<NewspaperGetDataOperation>());
}

engine::Promise<void> UserNewspaper::SendAuctionBid(std::int32_t cost)
{
    return SendAloneAndApply(std::make_shared<NewspaperSendAuctionDataOperation>(std::to_string(cost)));
}
