#pragma once
// The race's result, shown once after a race before the racing window opens:
// the community's emblem and place, and a winner's text with a take button
// for the first three places, or a consolation text with "OK".

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "User/Communities/CommunitiesEmblem.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class CommunityEmblemView;
class WindowsController;

class RacingResultRewardWindow : public AbstractWindow {
public:
    // Places up to this one win a prize.
    static constexpr int LAST_WINNER_PLACE = 3;

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> descWinner;
    engine::Handle<engine::Text> descLooser;
    engine::Handle<engine::Text> place;
    engine::Handle<ButtonText> btn;
    engine::Handle<engine::Image> backImg;
    engine::Handle<engine::Image> topImg;
    engine::Handle<CommunityEmblemView> emblem;

    // Opens over the current windows, minimising the top one; resolves when it
    // closes, at once (rejected) when it could not open.
    static engine::Promise<void> Of();
    static engine::Promise<void> Of(WindowsController* windows);

    std::string ClassName() const override { return "RacingResultRewardWindow"; }

    void Init();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    CommunitiesEmblem _emblem;
    engine::Disposable _click;
};
