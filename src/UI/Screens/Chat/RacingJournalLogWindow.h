#pragma once
// The community race's log: what the members did since the player joined,
// newest first, each row with its member, count, score, time and task icon.
// Filled once on opening.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
class Text;
} // namespace engine
class RacingJournalLogItemView;
class WindowsController;

class RacingJournalLogWindow : public AbstractWindow {
public:
    std::optional<engine::Template> itemTemplate;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> txt_time;
    engine::Handle<engine::Text> txt_player;
    engine::Handle<engine::ScrollRect> scroll;

    // Opens over the current window (minimised, the others kept); null when refused.
    static RacingJournalLogWindow* Of();
    static RacingJournalLogWindow* Of(WindowsController& windows);

    std::string ClassName() const override { return "RacingJournalLogWindow"; }

    void Init();

    const std::vector<engine::Handle<RacingJournalLogItemView>>& Rows() const { return _rows; }

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    std::vector<engine::Handle<RacingJournalLogItemView>> _rows;
};
