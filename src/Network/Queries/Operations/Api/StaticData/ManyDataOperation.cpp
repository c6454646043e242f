/*
 * Asks for a list of files in one request and keeps the list, so that ReadResponse can attach it
 * to each answer it reads.
 */
#include "Network/Queries/Operations/Api/StaticData/ManyDataOperation.h"

#include <utility>

ManyDataOperation::ManyDataOperation(std::vector<std::string> files) : _files(std::move(files))
{
    auto request = std::make_shared<Request>();
    // Read from the member, because the parameter `files` has already been moved from.
    request->files = Request::Ask(_files);
    SetRequestObject(request);
}

std::shared_ptr<BaseResponse> ManyDataOperation::ReadResponse(std::string_view line) const
{
    auto response = std::static_pointer_cast<Response>(BaseApiOperation::ReadResponse(line));
    response->RequestedFiles = _files;
    return response;
}
