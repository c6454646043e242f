#pragma once
// A loaded farm with two benches (ids 1 and 2) and a pump house (id 3), the floating-panels manager of
// the main scene, the late-update phase the floating canvas works in, an asset
// loader and a scripted pointer. Variable panels of the test are set on the
// host's table; each records its Init and Close calls in a shared journal.

#include "game/Map/MapSceneFixture.h"
#include "game/UI/WidgetFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/Floating/FloatingCanvas.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/Panels/UiPanelBase.h"
#include "UI/Utils/Util.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

using Journal = std::shared_ptr<std::vector<std::string>>;

class JournalPanel : public UiPanelBase {
public:
    Journal Log;
    std::string Label = "panel";

    engine::GameObject& Init(::MapObject* obj) override
    {
        Log->push_back(Label + " init " + std::to_string(obj != nullptr ? obj->Id() : 0));
        return UiPanelBase::Init(obj);
    }
    void MoveToObject() override { Log->push_back(Label + " move"); }
    void Close() override
    {
        Log->push_back(Label + " close");
        UiPanelBase::Close();
    }
};

class FloatingPanelsFixture : public MapSceneFixture {
protected:
    FloatingPanelsFixture()
    {
        Util::SetInput(&Pointer);
        SetFarm(R"({"map":[[1,100,20,66,0],[2,100,30,70,0],[3,130,40,60,0]]})");
        EXPECT_TRUE(Load(Farm()));
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        Frames(2);
        View = Game::Map()->ViewPort.Get();
        Manager = &engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
        Manager->PanelOpenEvent.Add([this](UiPanelBase* panel) { Log->push_back("open " + LabelOf(panel)); });
        Manager->PanelClosedEvent.Add([this](UiPanelBase* panel) { Log->push_back("closed " + LabelOf(panel)); });
    }
    ~FloatingPanelsFixture() override
    {
        Util::SetInput(nullptr);
        AssetsManager::Create().Loader.reset();
    }

    // A variable panel of that type labelled `label`, with `nested` further panels inside.
    void SetPanel(PanelType type, const std::string& label, int nested = 0)
    {
        Manager->VariablePanelInstance()->panelsDictionary.insert_or_assign(type,
            engine::Template("Panels/Test/" + label, [log = Log, label, nested](engine::GameObject& root) {
                engine::RectTransform::Ensure(root).SetSizeDelta({200, 100});
                auto& panel = root.AddComponent<JournalPanel>();
                panel.Log = log;
                panel.Label = label;
                for (int index = 0; index < nested; ++index) {
                    auto& inner = engine::GameObject::Create("inner", &root).AddComponent<JournalPanel>();
                    inner.Log = log;
                    inner.Label = label + ".inner";
                }
            }));
    }
    static std::string LabelOf(UiPanelBase* panel)
    {
        auto* journal = dynamic_cast<JournalPanel*>(panel);
        return journal != nullptr ? journal->Label : "none";
    }
    std::vector<std::string> TakeLog()
    {
        std::vector<std::string> taken = *Log;
        Log->clear();
        return taken;
    }
    FloatingCanvas* HostCanvas() { return Manager->VariablePanelInstance()->FloatingCanvas(); }
    // A press of the scripted pointer on the bare map, released the next frame.
    void PressOnMap()
    {
        Pointer.At({5, 5});
        Pointer.Down = true;
        Frame();
        Pointer.Down = false;
        Frame();
    }

    Journal Log = std::make_shared<std::vector<std::string>>();
    FloatingPanelsManager* Manager = nullptr;
    IsoViewPort* View = nullptr;
    ScriptedPointer Pointer;
};

} // namespace test
