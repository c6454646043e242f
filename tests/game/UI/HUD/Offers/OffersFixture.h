/*
 * Builds the icons and panels the offer tests work on, and runs GameTime from a counter the tests
 * set. An icon from MakeIcon holds shared fake data, so a test that keeps the same pointer can
 * change the answers afterwards. A panel from MakePanel takes such icons through its own Add. Both
 * makers wire their nodes while inactive and switch them on once every field is set. Time moves
 * through SetClock, not with the stepped frames.
 */
#pragma once
// Offer panels on a stepped HUD: icon data whose sort index, grouping and
// time left a test sets, icons made from it with a time label, and panels
// with their scroll list, viewport and buttons.

#include "game/UI/HUD/HudFixture.h"

#include "Core/GameTime.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ScrollRectController.h"
#include "UI/HUD/Offers/OfferIcon.h"
#include "UI/HUD/Offers/OffersPanel.h"
#include "User/Offers/IOfferIconTimerData.h"

#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// Each public field is the answer to one or more interface calls, read afresh at every call.
// Changing a field after the icon has the data therefore takes effect the next time somebody asks,
// with no event to announce it.
class FakeIconData : public IOfferIconTimerData {
public:
    explicit FakeIconData(int sortIndex = 1) : Sort(sortIndex) {}

    int Sort;
    bool Hide = false;
    bool Grouped = false;
    // Decides availability as well as the label: 100 gives "100s" and an available offer, while 0
    // makes IsAvailable false and NeedShowIcon with it.
    std::int64_t Left = 100;
    // Must keep at least one entry, because MainPanelType reads front(), which is undefined on an
    // empty vector.
    std::vector<OffersPanelType> Types{OffersPanelType::Right};
    int Opened = 0;

    std::string TimeLeftString() const override { return std::to_string(Left) + "s"; }
    std::int64_t TimeLeft() const override { return Left; }
    OffersPanelType MainPanelType() const override { return Types.front(); }
    std::vector<OffersPanelType> PanelTypes() const override { return Types; }
    int SortIndex() const override { return Sort; }
    bool IsAvailable() const override { return Left > 0; }
    bool NeedShowIcon() const override { return IsAvailable(); }
    engine::Vector3 IconScale() const override { return {0.8f, 0.8f, 0.8f}; }
    // The data makes no icon of its own, so a caller that asks gets a rejected promise. Icons for
    // this data come from MakeIcon instead.
    engine::Promise<OfferIcon*> GetIcon() override { return engine::Promise<OfferIcon*>::Rejected(); }
    void OnAdd() override {}
    void OnRemove() override {}
    void TryOpenWindow(const std::optional<ServerLogsParams::Map>&) override { ++Opened; }
    bool HideFromPanel() const override { return Hide; }
    bool IsGroup() const override { return Grouped; }
    // Stays empty even when Grouped is true: IsGroup and Group are answered separately, and a
    // grouped fake carries no group details.
    std::optional<GroupOfferData> Group() const override { return std::nullopt; }
    std::string ToString() const override { return "fake " + std::to_string(Sort); }
};

class OffersFixture : public HudFixture {
public:
    // Offer end times are written relative to this, such as CLOCK_START + 500 for an offer with
    // 500 seconds left.
    static constexpr std::int64_t CLOCK_START = 1'000'000;

protected:
    OffersFixture()
    {
        // GameTime is static and outlives a single test, so it is reset before this fixture's
        // clock goes in.
        GameTime::Reset();
        // The lambda captures this and reads Clock at each call, so it must not be called once the
        // fixture is gone; the destructor resets GameTime for that reason.
        GameTime::SetDeviceClock([this] { return Clock; });
        GameTime::SetDirty();
    }

    ~OffersFixture() override { GameTime::Reset(); }

    // Use this rather than assigning Clock directly, so that SetDirty follows every change of the
    // counter.
    void SetClock(std::int64_t now)
    {
        Clock = now;
        GameTime::SetDirty();
    }

    // The icon template every plain offer names: an icon T with a button and the label "time".
    template <class T = OfferIcon>
    static void RegisterIconTemplate(std::string path)
    {
        engine::Resources::Register(std::move(path), [](engine::GameObject& root) {
            engine::RectTransform::Ensure(root);
            auto& text = engine::GameObject::Create("time", &root).AddComponent<engine::Text>();
            auto& button = root.AddComponent<BasicButton>();
            auto& icon = root.AddComponent<T>();
            icon.button = &button;
            icon.timeText = &text;
        });
    }

    static OfferIcon& MakeIcon(std::shared_ptr<IOfferIconTimerData> data)
    {
        engine::GameObject& root = engine::GameObject::Create("icon");
        // The icon component is added before its label and button exist, so the node stays
        // inactive until both fields are set. The data is given last, to a complete and active
        // icon. The root has no parent; whoever takes the icon moves it.
        root.SetActive(false);
        engine::RectTransform::Ensure(root);
        auto& icon = root.AddComponent<OfferIcon>();
        icon.timeText = &engine::GameObject::Create("time", &root).AddComponent<engine::Text>();
        icon.button = &root.AddComponent<BasicButton>();
        root.SetActive(true);
        icon.SetData(std::move(data));
        return icon;
    }

    // A panel with its list, a viewport 300 high showing `visible` icons, and its two buttons.
    OffersPanel& MakePanel(OffersPanelType type, int visible = 3)
    {
        engine::GameObject& node = engine::GameObject::Create("panel", ContentNode);
        // Inactive until the viewport, content, controller and buttons are all wired, so the panel
        // goes active with its fields in place.
        node.SetActive(false);
        engine::RectTransform::Ensure(node);
        auto& scroll = node.AddComponent<engine::ScrollRect>();
        engine::GameObject& viewportNode = engine::GameObject::Create("viewport", &node);
        auto& viewport = engine::RectTransform::Ensure(viewportNode);
        viewport.SetSizeDelta({100, 300});
        scroll.SetViewport(&viewport);
        engine::GameObject& content = engine::GameObject::Create("ScrollContent", &viewportNode);
        scroll.SetContent(&engine::RectTransform::Ensure(content));
        auto& controller = node.AddComponent<ScrollRectController>();
        controller.ScrollRect = &scroll;
        controller.itemsVisible = visible;
        auto& panel = node.AddComponent<OffersPanel>();
        panel.PanelType = type;
        panel.ScrollContent = &content;
        panel.canvasGroup = &node.AddComponent<engine::CanvasGroup>();
        panel.BtnUp = &engine::GameObject::Create("BtnUp", &node).AddComponent<BasicButton>();
        panel.BtnDown = &engine::GameObject::Create("BtnDown", &node).AddComponent<BasicButton>();
        node.SetActive(true);
        return panel;
    }

    // Works on panels from MakePanel, which puts the ScrollRect on the panel's own node; the
    // component is dereferenced without a check.
    static engine::RectTransform& ViewportOf(OffersPanel& panel)
    {
        return panel.GetComponent<engine::ScrollRect>()->Viewport();
    }

    // The data of the icons under a container, in child order.
    static std::vector<int> SortIndexesUnder(const engine::GameObject& container)
    {
        std::vector<int> indexes;
        for (engine::GameObject* child : container.Children()) {
            // Only direct children count, and a child without an icon or without data is skipped,
            // so the result can be shorter than the child list.
            if (OfferIcon* icon = child->GetComponent<OfferIcon>(); icon != nullptr && icon->Data() != nullptr) {
                indexes.push_back(icon->Data()->SortIndex());
            }
        }
        return indexes;
    }

    std::int64_t Clock = CLOCK_START;
};

} // namespace test
