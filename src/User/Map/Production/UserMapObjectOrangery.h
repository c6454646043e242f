#pragma once
// The orangery: a field under glass.

#include "User/Map/Production/UserMapObjectField.h"

class UserMapObjectOrangery : public UserMapObjectField {
public:
    using UserMapObjectField::UserMapObjectField;
};
