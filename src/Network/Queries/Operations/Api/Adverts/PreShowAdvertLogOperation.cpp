#include "Network/Queries/Operations/Api/Adverts/PreShowAdvertLogOperation.h"

#include <memory>

PreShowAdvertLogOperation::PreShowAdvertLogOperation(std::int32_t pointId)
{
    SetRequestObject(std::make_shared<Request>("advert_start_show", pointId));
}
