#pragma once
// The gifts waiting for the player. Community gifts open their letter one at
// a time: taking one (which closing its letter does) opens the next.

#include "User/Gifts/UserGift.h"

#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class UserGifts : public std::enable_shared_from_this<UserGifts> {
public:
    virtual ~UserGifts() = default;

    // Listens to gift updates on the event bus, once.
    virtual void AddListener() {}

    const std::vector<std::shared_ptr<UserGift>>& Gifts() const { return _gifts; }
    // Keeps the gift and, when no letter is open, opens the first waiting one.
    void Add(std::shared_ptr<UserGift> gift);
    // Takes the gift ("gift"); once the answer is applied it leaves the list
    // and the next community gift opens. Resolved then; a gift not held resolves at once.
    engine::Promise<void> GetGift(const std::shared_ptr<UserGift>& gift);
    // Opens the first waiting community gift unless one is open.
    void OpenNext();

private:
    void Taken(const std::shared_ptr<UserGift>& gift);

    std::vector<std::shared_ptr<UserGift>> _gifts;
    std::shared_ptr<UserGift> _shown;
};
