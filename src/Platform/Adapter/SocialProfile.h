#pragma once
// One user of a social network as every adapter gives it back.

#include <string>

class SocialProfile {
public:
    std::string Uid;
    // Some networks put a login name here.
    std::string FirstName;
    std::string LastName;
    // Address of the user's picture.
    std::string Avatar;
    std::string Email;
    // The currency of the user's payments; the bank shows that network's prices in it.
    std::string Currency = "USD";

    // "uid; fn:first; ln:last; avatar:address; email:mail".
    std::string ToString() const;
};
