/*
 * Merges one answer into the held order under two rules, keep when absent or overwrite regardless,
 * chosen field by field.
 */
#include "User/Estate2/UserEstateRestorerOrder.h"

namespace {

template <typename T>
void TakeWhenSent(std::optional<T>& copy, const std::optional<T>& sent)
{
    // A list sent empty still replaces the copy; only an absent one leaves it.
    if (sent) {
        copy = sent;
    }
}

} // namespace

void UserEstateRestorerOrder::Update(const ServerEstateRestorerOrder& data)
{
    TakeWhenSent(_inItems, data.InItems);
    TakeWhenSent(_outItems, data.OutItems);
    TakeWhenSent(_outEntities, data.OutEntities);
    TakeWhenSent(_needItems, data.NeedItems);
    // Assigned untested, so an answer without End opens the order again.
    _end = data.End;
    _lockIcon = data.LockIcon;
    _lockDesc = data.LockDesc;
    _lockPicture = data.LockPicture;
}
