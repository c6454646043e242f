#pragma once
// Binds a type of social action to the function that starts it. A handler made
// for a type also accepts every action derived from it.

#include "Platform/Adapter/Actions/ISocialAction.h"

#include "engine/core/Promise.h"
#include "engine/json/Value.h"

#include <functional>
#include <memory>
#include <utility>

class SocialActionHandler {
public:
    using Result = engine::Promise<engine::json::Value>;
    using Starter = std::function<Result(const std::shared_ptr<ISocialAction>& action)>;
    // Whether an action is of the handler's type (or derived from it).
    using TypeCheck = std::function<bool(const ISocialAction& action)>;

    SocialActionHandler(TypeCheck action, Starter handler) : Action(std::move(action)), Handler(std::move(handler)) {}

    // The handler of the action type T.
    template <class T>
    static SocialActionHandler Of(Starter handler)
    {
        return SocialActionHandler(
            [](const ISocialAction& action) { return dynamic_cast<const T*>(&action) != nullptr; }, std::move(handler));
    }

    TypeCheck Action;
    Starter Handler;
};
