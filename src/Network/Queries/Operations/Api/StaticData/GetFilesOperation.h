#pragma once
// Several data files by one "getfiles" (the localisation files of a story or
// estate map), each read as T. Only the asked-for files of the answer are kept.

#include "Network/Queries/Operations/Api/StaticData/GetFilesRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/ServerObjects/StaticData/GetFileResponse.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class T>
class GetFilesOperation : public BaseApiOperation<GetFilesRequest, GetFileResponse<T>> {
public:
    using Request = GetFilesRequest;
    using Response = GetFileResponse<T>;

    explicit GetFilesOperation(std::vector<std::string> files) : _files(std::move(files))
    {
        auto request = std::make_shared<Request>();
        request->files = Request::Ask(_files);
        this->SetRequestObject(request);
    }

    std::shared_ptr<BaseResponse> ReadResponse(std::string_view line) const override
    {
        auto response = std::static_pointer_cast<Response>(
            BaseApiOperation<GetFilesRequest, Response>::ReadResponse(line));
        response->RequestedFiles = _files;
        return response;
    }

private:
    std::vector<std::string> _files;
};
