#include "User/Gifts/UserGifts.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Gifts/GiftGetOperation.h"
#include "Network/Queries/QueryManager.h"
#include "UI/Screens/Offers/CommunityGiftWindow.h"
#include "User/ServerDataUpdater.h"

#include <algorithm>
#include <exception>
#include <utility>

void UserGifts::Add(std::shared_ptr<UserGift> gift)
{
    if (gift == nullptr) {
        return;
    }
    _gifts.push_back(std::move(gift));
    OpenNext();
}

engine::Promise<void> UserGifts::GetGift(const std::shared_ptr<UserGift>& gift)
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (gift == nullptr || std::find(_gifts.begin(), _gifts.end(), gift) == _gifts.end() || queries == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    std::weak_ptr<UserGifts> self = weak_from_this();
    std::weak_ptr<UserGift> taken = gift;
    engine::Promise<void> done;
    queries->RequestPromise(std::make_shared<GiftGetOperation>(gift->Type), true)
        .Done(
            [self, taken, done](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (const auto gifts = self.lock()) {
                    gifts->Taken(taken.lock());
                }
                done.Resolve();
            },
            [self, done](const std::exception_ptr& error) mutable {
                // The gift stays for a later try; its letter is no longer open.
                if (const auto gifts = self.lock()) {
                    gifts->_shown = nullptr;
                }
                done.Reject(error);
            });
    return done;
}

void UserGifts::Taken(const std::shared_ptr<UserGift>& gift)
{
    std::erase(_gifts, gift);
    if (_shown == gift) {
        _shown = nullptr;
    }
    OpenNext();
}

void UserGifts::OpenNext()
{
    if (_shown != nullptr) {
        return;
    }
    const auto next = std::find_if(_gifts.begin(), _gifts.end(), [](const auto& gift) { return gift->IsCommunity(); });
    if (next == _gifts.end()) {
        return;
    }
    _shown = *next;
    if (CommunityGiftWindow::Of(_shown) == nullptr) {
        // No window could open now; the next change of the list tries again.
        _shown = nullptr;
    }
}
