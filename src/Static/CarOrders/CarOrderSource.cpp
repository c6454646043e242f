#include "Static/CarOrders/CarOrderSource.h"

#include "Game.h"

std::string CarOrderSource::Name() const
{
    return Game::Localize("car_order_" + std::to_string(Id));
}
