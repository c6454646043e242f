/*
 * Reaches the current player's postman through Game::User and gives null when a link in that chain
 * is missing.
 */
#include "UI/Floating/Estate/EstatePostmanModel.h"

#include "Game.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/UserData.h"

UserEstate2PostmanOrder* EstatePostmanModel::Current()
{
    if (Game::User == nullptr || Game::User->UserEstate2Data == nullptr) {
        return nullptr;
    }
    return Game::User->UserEstate2Data->UserEstate2PostmanOrder.get();
}

const ServerEstate2Order* EstatePostmanModel::Record()
{
    const UserEstate2PostmanOrder* postman = Current();
    // Points into the postman's own record, so don't keep it across changes.
    return postman != nullptr && postman->Order ? &*postman->Order : nullptr;
}
