#pragma once
// A player of the chat: a button that closes every window and goes to that
// player's farm.

#include "UI/Hints/HintGeneric.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>

class ButtonText;
class UserData;

class ChatUserHint : public HintGeneric<std::shared_ptr<UserData>> {
public:
    static constexpr const char* HINTBUBBLE_TAG = "ChatUserHint";

    engine::Handle<ButtonText> button;

    void SetData(std::shared_ptr<UserData> data) override;

protected:
    void OnOnDestroy() override;

private:
    static void GoToFarm(const std::shared_ptr<UserData>& user);

    engine::Disposable _click;
};
