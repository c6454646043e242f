#include "User/PvP/UserPVP.h"

#include "User/PvP/UserPVPOffer.h"
#include "User/PvP/UserPVPTime.h"

std::shared_ptr<UserPVPTime> UserPVP::NextTime() const { return UserPVPTime::NextOf(AllTimes); }
