/*
 * Requests one model file and delivers its answer as a JSON value through a promise. LoadModelData
 * creates the operation, sends it through the game's query manager, and unwraps Data from the
 * response. Data is filled in OnParsed from the raw line rather than by the field mapping.
 */
#include "Network/Queries/Operations/Api/Login/GetModelOperation.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"

#include "engine/core/Log.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace {

QueryManager& Manager()
{
    // Network is tested first because the second test dereferences it. The exception leaves
    // LoadModelData directly, before a promise exists, so the manager must be set up before
    // loading.
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        throw std::logic_error("[GetModelOperation] Game.Network has no request manager");
    }
    return *Game::Network->QueryManager;
}

} // namespace

engine::json::Value GetModelRequest::Write() const { return engine::json::ToJson(*this); }

void GetModelResponse::OnParsed(std::string_view line, float parseTime)
{
    BaseResponse::OnParsed(line, parseTime);
    // A line that does not parse leaves Data as it was, which is a default Value on a fresh
    // response.
    if (auto data = engine::json::Parse(line)) {
        Data = std::move(*data);
    }
}

GetModelOperation::GetModelOperation(std::string file, std::int32_t modelGroup)
{
    auto request = std::make_shared<Request>();
    request->file = std::move(file);
    request->model_grp = modelGroup;
    SetRequestObject(request);
}

engine::Promise<engine::json::Value> GetModelOperation::LoadModelData(std::string_view fileName, std::int32_t group)
{
    // The extension is added here, so callers pass the bare name: "barn" requests "barn.json".
    auto operation = std::make_shared<GetModelOperation>(std::string(fileName) + ".json", group);
    return Manager()
        .RequestPromise(operation, true)
        .Then(
            [](const std::shared_ptr<Response>& response) {
                // A null response becomes a default Value, so the caller's handler must accept
                // that as well as real data.
                return response != nullptr ? response->Data : engine::json::Value();
            },
            [](const std::exception_ptr& error) {
                engine::Log::Write(engine::LogLevel::Error, "[GetModelOperation] " + engine::DescribeException(error));
            });
}

template <>
struct engine::json::Mapping<GetModelRequest> {
    using R = GetModelRequest;
    static constexpr auto Fields = std::make_tuple(Field("file", &R::file), Field("model_grp", &R::model_grp));
};

template <>
struct engine::json::Mapping<GetModelResponse> {
    // Data is left out on purpose: it holds the whole line, not the value of one key.
    static constexpr auto Fields = Mapping<BaseResponse>::Fields;
};

template struct engine::json::RecordCodec<GetModelRequest>;
template struct engine::json::RecordCodec<GetModelResponse>;
