#pragma once
// The party forest's start tutorial: eight steps on the forest window, saved as
// the number done. The player uses the three tools on given cells, picks up
// the rewards they uncover and starts the first key chest, and the window
// closes. While a step runs the window may not close and only what the step
// needs stays usable; whatever ends the tutorial gives the window back whole.

#include "Tutors/StepsTutor/ComplexTutor.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class ForestBoostOnPanel;
class ForestFieldCellView;
class ForestGameFieldView;
class Item;
class PartyForestWindow;
class TutorFinger;
class TutorHand;

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

class PartyForestStartTutor : public ComplexTutor {
public:
    static constexpr std::string_view KEY = "party_forest_tut";
    static constexpr int STEPS_COUNT = 8;
    static constexpr int LAST_STEP = STEPS_COUNT - 1;
    static constexpr const char* HEAD = "head_party_host";
    static constexpr int TOOLS_COUNT = 3;

    static int SavedStep();
    // The first step is done.
    static bool WasStarted() { return SavedStep() > 0; }
    // All eight steps are done.
    static bool WasTutor() { return SavedStep() > LAST_STEP; }
    static bool NeedTutor() { return !WasTutor(); }

    ~PartyForestStartTutor() override;
    std::string ToString() const override { return "PartyForestStartTutor"; }
    std::string TutorKey() const override { return std::string(KEY); }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    // Resolved the frame after the forest window is the current screen.
    engine::Promise<void> Init() override;
    engine::Promise<void> WaitForAvailable() override { return engine::Promise<void>::Resolved(); }
    void OnTutorEnd() override;
    // Also gives the window back: closable, its buttons, tools and cells free again.
    void Dispose(bool needSave) override;

    // A UI hand under `parent` at `position`, turned by `rotate` degrees; it replaces the last.
    void CreateHand(engine::Transform* parent, engine::Vector3 position, float rotate);
    void CloseHand();
    // A finger dragging the picture from `sourcePosition` to `destination`; it replaces the last.
    engine::Promise<void> CreateTutorFinger(engine::GameObject& parent, engine::Vector3 destination,
        const engine::Image* itemImage, engine::Vector3 sourcePosition, bool needExpoEase);
    void CloseTutorFinger();
    LineTutorWindow* ShowLineTutorWindow(LineTutorWindow::TutorAlign align, const std::string& key,
        std::function<void()> onClose, std::optional<float> alpha, bool needBack);

    // The window taken over for a field step: not closable, paging and help
    // locked, only `onlyTool` usable (tool 0 without one), no hint text, every cell blocked.
    void PreProcessTutor(std::optional<int> onlyTool);
    void LockTools(std::optional<int> unlocked);
    ForestGameFieldView* FieldView() const;
    ForestBoostOnPanel* Tool(int index) const;
    // The field's cell view of (server column, server row); none without the field.
    ForestFieldCellView* CellAt(IsoCell coords) const;
    // The first item the cell's reward gives; none when it gives nothing.
    static std::shared_ptr<Item> RewardOf(const ForestFieldCellView& cell);
    // Why a step cannot run: the window or its cell is missing.
    static engine::Promise<void> StepFailed(const std::string& why);
    // A finger dragging the tool from the panel onto the cell, which is unblocked.
    engine::Promise<void> DragToolTo(int tool, ForestFieldCellView& cell);
    // A hand on the cell, which is unblocked, until a drop of the item starts;
    // resolved once it has landed, the cell blocked again.
    engine::Promise<void> WaitPickUp(ForestFieldCellView& cell, std::shared_ptr<Item> item);
    // Resolved at the next tool use the forest game has applied.
    engine::Promise<void> WaitForestClear();

    engine::Handle<PartyForestWindow> forestWindow;
    engine::Handle<::TutorHand> tutorHand;
    engine::Handle<TutorFinger> tutorFinger;

private:
    bool IsItemDrop(const Item* item, int droppedId) const;
    void TakeWindow(PartyForestWindow& window, engine::Promise<void> ready);
    void ReleaseWindow();
    void StopForestClearWait();

    engine::Disposable _waitForForestScreen;
    engine::Disposable _dropStart;
    engine::Disposable _dropFinish;
    bool _waitsClear = false;
    AliveGuard _guard;
};
