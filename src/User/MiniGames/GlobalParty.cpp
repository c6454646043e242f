/*
 * Passes the party record's schedules on, as null when the record has none.
 */
#include "User/MiniGames/GlobalParty.h"

#include "Network/Queries/ServerObjects/Party/ServerParty.h"

void GlobalParty::Update(const ServerParty* data)
{
    if (data != nullptr) {
        Schedules.Update(data->Schedules ? &*data->Schedules : nullptr);
    }
}
