#pragma once
// Where the postman's panels find the current player's postman model and its
// last record; none before the player has a second estate.

struct ServerEstate2Order;
class UserEstate2PostmanOrder;

class EstatePostmanModel {
public:
    EstatePostmanModel() = delete;

    static UserEstate2PostmanOrder* Current();
    static const ServerEstate2Order* Record();
};
