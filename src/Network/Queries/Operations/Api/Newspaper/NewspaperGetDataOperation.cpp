/*
 * The fixed command "newspaper" is all this operation sets.
 */
#include "Network/Queries/Operations/Api/Newspaper/NewspaperGetDataOperation.h"

#include <memory>

NewspaperGetDataOperation::NewspaperGetDataOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("newspaper"));
}
