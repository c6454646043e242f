/*
 * An update hands each part of the server section on to one of the three models built in the
 * constructor, so their contents change while the model objects stay the same.
 */
#include "User/Estate2/UserEstate2Data.h"

#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Data.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2PostmanOrder.h"
#include "User/Estate2/UserEstateRestorer.h"

UserEstate2Data::UserEstate2Data()
    : UserEstate2PostmanOrder(std::make_shared<::UserEstate2PostmanOrder>()),
      UserEstate2Battlepass(std::make_shared<::UserEstate2Battlepass>()),
      UserEstateRestorer(std::make_shared<::UserEstateRestorer>())
{
}

UserEstate2Data::~UserEstate2Data() = default;

void UserEstate2Data::Update(const ServerEstate2Data* data)
{
    if (data == nullptr) {
        return;
    }
    // Tested here because the postman gets a call only when its record was sent; the pass and the
    // restorer are called either way and receive null for an absent part.
    if (data->ServerEstate2Order) {
        UserEstate2PostmanOrder->Update(&*data->ServerEstate2Order);
    }
    UserEstate2Battlepass->Update(data->Battlepass ? &*data->Battlepass : nullptr);
    UserEstateRestorer->Update(data->EstateRestorer ? &*data->EstateRestorer : nullptr);
}
