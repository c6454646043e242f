#include "Network/Queries/Operations/Api/Account/GetOKUserInfoOperation.h"

#include "Game.h"
#include "User/UserData.h"

#include <memory>
#include <utility>

engine::json::Value GetOKUserInfoRequest::Write() const { return engine::json::ToJson(*this); }

GetOKUserInfoOperation::GetOKUserInfoOperation(std::string code)
{
    auto request = std::make_shared<Request>();
    if (Game::User != nullptr && Game::User->RegisterData != nullptr) {
        request->uid = Game::User->RegisterData->Uid;
        request->AuthKey = Game::User->RegisterData->AuthKey;
    }
    request->pkey = std::move(code);
    SetRequestObject(request);
}
