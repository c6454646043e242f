#include "Network/Queries/Operations/Api/Session/OnlineOperation.h"

#include <memory>

OnlineOperation::OnlineOperation() { SetRequestObject(std::make_shared<BaseApiRequest>("online")); }
