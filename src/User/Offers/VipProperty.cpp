/*
 * Looks up the localised text by type: Id 3 reads "vip_offer_desc_3".
 */
#include "User/Offers/VipProperty.h"

#include "Game.h"

std::string VipProperty::Desc() const { return Game::Localize("vip_offer_desc_" + std::to_string(Id)); }
