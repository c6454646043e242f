#include "User/UserData.h"

std::string UserData::Uid() const
{
    return RegisterData != nullptr ? RegisterData->Uid.value_or("") : std::string();
}
