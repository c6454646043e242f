/*
 * Sends the bare "infokeyprofile" action with no keys of its own.
 */
#include "Network/Queries/Operations/Api/Account/GetMobileCodeOperation.h"

#include <memory>

GetMobileCodeOperation::GetMobileCodeOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("infokeyprofile"));
}
