#pragma once
// The mini-games' settings files by "getfiles", kept as JSON. Only the
// asked-for files of the answer are kept.

#include "Network/Queries/Operations/Api/StaticData/GetFilesRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/ServerObjects/StaticData/ManyDataResponse.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ManyDataOperation : public BaseApiOperation<GetFilesRequest, ManyDataResponse> {
public:
    using Request = GetFilesRequest;
    using Response = ManyDataResponse;

    explicit ManyDataOperation(std::vector<std::string> files);

    std::shared_ptr<BaseResponse> ReadResponse(std::string_view line) const override;

private:
    std::vector<std::string> _files;
};
