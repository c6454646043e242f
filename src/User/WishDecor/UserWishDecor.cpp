#include "User/WishDecor/UserWishDecor.h"

#include "GameLogger.h"

void UserWishDecor::ShowWindow() const { GameLogger::info("[UserWishDecor] No window yet for the decor " + ToString()); }
