/*
 * Wraps the node id in an "academyupd" request for the base operation.
 */
#include "Network/Queries/Operations/Api/Academy/AcademyUpgradeOperation.h"

#include <memory>

AcademyUpgradeOperation::AcademyUpgradeOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("academyupd", id));
}
