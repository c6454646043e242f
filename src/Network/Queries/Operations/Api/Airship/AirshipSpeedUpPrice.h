#pragma once
// How an airship speed-up is paid, in the contest and at the fair: with a
// ticket ("ticket" 1), else free when the crystal price is below 1 ("tp" 1),
// else for the crystals ("c"). The other two stay 0 and are left out.

#include <cstdint>

template <class TRequest>
void SetAirshipSpeedUpPrice(TRequest& request, std::int32_t money2, bool byTicket)
{
    if (byTicket) {
        request.Ticket = 1;
    } else if (money2 < 1) {
        request.tp = 1;
    } else {
        request.Money2 = money2;
    }
}
