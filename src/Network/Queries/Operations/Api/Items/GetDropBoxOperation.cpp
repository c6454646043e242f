/*
 * Attaches an IdRequest under "dropbox", with the id given at construction.
 */
#include "Network/Queries/Operations/Api/Items/GetDropBoxOperation.h"

#include <memory>

GetDropBoxOperation::GetDropBoxOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("dropbox", id));
}
