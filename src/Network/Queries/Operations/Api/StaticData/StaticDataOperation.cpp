/*
 * Turns a list of file names into the catalogue request: GetFilesRequest::Ask makes the entries,
 * and the mapping writes them next to "split".
 */
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/Operations/Api/StaticData/GetFilesRequest.h"

#include <memory>

engine::json::Value StaticDataRequest::Write() const { return engine::json::ToJson(*this); }

StaticDataOperation::StaticDataOperation(const std::vector<std::string>& files)
{
    auto request = std::make_shared<Request>();
    // Only the files are set here, so "split" keeps the true it starts with.
    request->files = GetFilesRequest::Ask(files);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<StaticDataRequest> {
    using R = StaticDataRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>(
        [] { return std::make_tuple(Field("files", &R::files), Field("split", &R::split)); });
};

// Instantiated after the Mapping specialisation, which must be declared before its first use.
template struct engine::json::RecordCodec<StaticDataRequest>;
