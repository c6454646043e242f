#pragma once
// The second estate's features on the farm, fed by the player's "estate2"
// section: the postman's order series, the treasury pass and the restorer.

#include <memory>

struct ServerEstate2Data;
class UserEstate2Battlepass;
class UserEstate2PostmanOrder;
class UserEstateRestorer;

class UserEstate2Data {
public:
    UserEstate2Data();
    ~UserEstate2Data();
    UserEstate2Data(const UserEstate2Data&) = delete;
    UserEstate2Data& operator=(const UserEstate2Data&) = delete;

    std::shared_ptr<::UserEstate2PostmanOrder> UserEstate2PostmanOrder;
    std::shared_ptr<::UserEstate2Battlepass> UserEstate2Battlepass;
    std::shared_ptr<::UserEstateRestorer> UserEstateRestorer;

    // Applies the section: the postman's record, the pass, then the restorer; none changes nothing.
    void Update(const ServerEstate2Data* data);
};
