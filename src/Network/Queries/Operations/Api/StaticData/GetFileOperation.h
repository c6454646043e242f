#pragma once
// One data file by "getfiles" (the localisation file, a story location), read
// as T. Only the asked-for file of the answer is kept.

#include "Network/Queries/Operations/Api/StaticData/GetFilesRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/ServerObjects/StaticData/GetFileResponse.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

template <class T>
class GetFileOperation : public BaseApiOperation<GetFilesRequest, GetFileResponse<T>> {
public:
    using Request = GetFilesRequest;
    using Response = GetFileResponse<T>;

    explicit GetFileOperation(std::string file) : _file(std::move(file))
    {
        auto request = std::make_shared<Request>();
        request->files = Request::Ask({_file});
        this->SetRequestObject(request);
    }

    std::shared_ptr<BaseResponse> ReadResponse(std::string_view line) const override
    {
        auto response = std::static_pointer_cast<Response>(
            BaseApiOperation<GetFilesRequest, Response>::ReadResponse(line));
        response->FileName = _file;
        response->RequestedFiles = {_file};
        return response;
    }

private:
    std::string _file;
};
