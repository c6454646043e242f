/*
 * Finishes at once when the ticket is already held, and otherwise waits on a promise fed by the
 * drop event. OnDropFinish resolves that promise and Dispose rejects it.
 */
#include "Tutors/Expansion/ExpansionTutorStep1.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <stdexcept>

namespace {

std::shared_ptr<Item> ExpansionTicket()
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->TicketExtension() : nullptr;
}

} // namespace

ExpansionTutorStep1::~ExpansionTutorStep1() { _dropFinished.Dispose(); }

engine::Promise<void> ExpansionTutorStep1::Run()
{
    if (auto guard = Guard()) {
        return *guard;
    }
    const std::shared_ptr<Item> ticket = ExpansionTicket();
    UserItems* items = Game::User->Items.get();
    if (items != nullptr && items->HaveItems(ticket.get(), 1, Game::Map()->Id(), false)) {
        return engine::Promise<void>::Resolved();
    }
    // A second Run during the wait returns the same promise and adds no second subscription.
    if (!_waitForItem.has_value() || !_waitForItem->IsPending()) {
        _waitForItem = engine::Promise<void>();
        if (items != nullptr) {
            _dropFinished = items->OnDropFinishEvent.Subscribe([this](const ItemCount& drop) { OnDropFinish(drop); });
        }
    }
    return *_waitForItem;
}

void ExpansionTutorStep1::OnDropFinish(const ItemCount& drop)
{
    const std::shared_ptr<Item> ticket = ExpansionTicket();
    // A drop of another item leaves the subscription in place, and the wait goes on.
    if (ticket == nullptr || drop.ItemId != ticket->Id) {
        return;
    }
    _dropFinished.Dispose();
    if (_waitForItem.has_value() && _waitForItem->IsPending()) {
        _waitForItem->Resolve();
    }
}

void ExpansionTutorStep1::Dispose()
{
    // Unsubscribes first, then rejects, so that whoever waits on Run gets an answer and is not
    // left pending.
    _dropFinished.Dispose();
    if (_waitForItem.has_value() && _waitForItem->IsPending()) {
        _waitForItem->Reject(std::make_exception_ptr(std::runtime_error("expansion tutorial disposed")));
    }
}
