/*
 * Shows one bubble at a time over the estate postman. Each show method gives Request a way to
 * spawn the bubble and a step to fill it; Request queues the work behind earlier requests, and
 * Keep swaps the arrived bubble in for the old one. Spawning is asynchronous, so the postman is
 * looked up again through a handle at each stage.
 */
#include "Map/MapObjects/EstatePostmanAlarmPanel.h"

#include "Map/MapObjects/MapObjectEstatePostman.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <exception>
#include <string>
#include <utility>

namespace {

constexpr std::string_view POSTMAN_KIND = "estate_postman";

} // namespace

EstatePostmanAlarmPanel::EstatePostmanAlarmPanel(MapObjectEstatePostman& postmanMapObject) : _postman(postmanMapObject) {}

std::string EstatePostmanAlarmPanel::GetEmojiPathName(PanelType panelType)
{
    switch (panelType) {
    case PanelType::Green:
        return std::string(EMOJI_GREEN);
    case PanelType::Red:
        return std::string(EMOJI_RED);
    case PanelType::Telegram:
        return std::string(TELEGRAM);
    }
    // Reached only by a value outside the enum, which yields an empty path.
    return {};
}

void EstatePostmanAlarmPanel::ShowItemPanel(std::shared_ptr<Item> item)
{
    Request([](MapObject& owner) { return MapObjectPanels::Instance().SpawnPersPanel(owner); },
        [item = std::move(item)](engine::GameObject& bubble) {
            // The item is set only if the spawned bubble has a count view, searched for among its
            // children.
            if (auto* view = bubble.GetComponentInChildren<ItemCountView>(true)) {
                view->SetItem(item).Done();
            }
        });
}

void EstatePostmanAlarmPanel::ShowIconPanel(const std::string& iconPath)
{
    Request([](MapObject& owner) { return MapObjectPanels::Instance().SpawnPersPanel(owner); },
        [iconPath](engine::GameObject& bubble) {
            auto* view = bubble.GetComponentInChildren<ItemCountView>(true);
            if (view != nullptr && view->icon) {
                // Without art the bubble still says whose it is.
                const std::string name = Utils::Localize(MapObjectEstatePostman::MODEL_ID);
                IconPlacer::LoadOrStandIn(view->icon.Get(), iconPath, IconStandIn::SpriteOf(POSTMAN_KIND, name, iconPath))
                    .Done();
            }
        });
}

void EstatePostmanAlarmPanel::ShowAlarm()
{
    Request([](MapObject& owner) { return MapObjectPanels::Instance().SpawnSmallAlarmPanel(owner); },
        [](engine::GameObject& bubble) {
            engine::RectTransform& rect = engine::RectTransform::Ensure(bubble);
            // The raise is added to the position the bubble was spawned with: a height of 1.0
            // becomes 1.7.
            rect.SetAnchoredPosition(rect.AnchoredPosition() + engine::Vector2{0, ALARM_RAISE});
        });
}

void EstatePostmanAlarmPanel::HidePanel()
{
    if (_postman.Disposed) {
        return;
    }
    // The member is emptied as the bubble is handed over for closing, so Panel() no longer reports
    // it. Requests still in the queue are not withdrawn and can show a bubble later.
    MapObjectPanels::Close(std::exchange(_persPanel, {}));
}

// Chained on settling, not on success: a bubble that never arrives must not
// keep every later one away.
void EstatePostmanAlarmPanel::Request(Spawn spawn, SetUp setUp)
{
    engine::Promise<void> served;
    // The new promise becomes the tail of the queue and the old tail is what this request waits
    // for. With requests A, B and C, B waits for A's promise and C for B's.
    const engine::Promise<void> previous = std::exchange(_loadingPanelPromise, served);
    const engine::Handle<MapObjectEstatePostman> postman(&_postman);
    previous.Done([postman, spawn = std::move(spawn), setUp = std::move(setUp), served]() mutable {
        MapObjectEstatePostman* owner = postman.Get();
        if (owner == nullptr || owner->Disposed) {
            // A request must resolve its promise on each way out, here as well as after a spawn
            // that succeeds or fails; otherwise those queued behind it would wait forever.
            served.Resolve();
            return;
        }
        spawn(*owner).Done(
            [postman, setUp, served](const MapObjectPanels::Panel& panel) mutable {
                if (MapObjectEstatePostman* alive = postman.Get(); alive != nullptr && !alive->Disposed) {
                    // The panel is reached through the living postman and not through a captured
                    // this, which could be stale by the time the bubble arrives.
                    alive->AlarmPanel().Keep(panel, setUp);
                } else {
                    // The postman went away while the bubble was being made, so nobody would keep
                    // it and it is closed here.
                    MapObjectPanels::Close(panel);
                }
                served.Resolve();
            },
            [served](const std::exception_ptr&) mutable { served.Resolve(); });
    });
}

void EstatePostmanAlarmPanel::Keep(const MapObjectPanels::Panel& panel, const SetUp& setUp)
{
    engine::GameObject* bubble = panel.Get();
    if (bubble == nullptr) {
        return;
    }
    // The old bubble goes only once its successor is here, so an empty arrival leaves the current
    // one showing.
    HidePanel();
    _persPanel = panel;
    setUp(*bubble);
    MapObjectPanels::BindBubbleTap(panel, _postman);
}
