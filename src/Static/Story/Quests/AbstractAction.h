#pragma once
// The base of every quest task and story action: the JSON node it is read
// from and written back to, its positional parameters, its links to the
// current map, and its run as a promise chain that ends in its disposal.

#include "IsoEngine/IsoCell.h"
#include "Static/Items/ItemCount.h"
#include "Static/Items/SubjectCount.h"
#include "Static/Story/Quests/ParamValue.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::json {
class Node;
} // namespace engine::json

class ActionType;
class ItemGroupModel;
class LocationQuest;
class LocationTask;
class MapObject;
class UserMapLocationObject;

class AbstractAction : public std::enable_shared_from_this<AbstractAction> {
public:
    using SubjectList = std::vector<std::optional<SubjectCount>>;
    // Entries may be null: a missing entry takes the kind's default.
    using ParamList = std::vector<std::optional<std::string>>;

    // The quest whose cut scene the player skips; nothing when none is skipped.
    static engine::ReactiveProperty<const LocationQuest*>& Skip();
    // The largest node id ever set, in any location: generated ids go above it.
    static int MaxId() { return _maxId; }
    // Process-wide state back to its start, for tests.
    static void ResetStatics();

    // A node of the action kind the node's "type" names, owned by `quest`.
    static std::shared_ptr<AbstractAction> OfAction(const engine::json::Node& data, const LocationQuest* quest);
    // The same from the task registry.
    static std::shared_ptr<LocationTask> OfTask(const engine::json::Node& data, const LocationQuest* quest);

    AbstractAction() = default;
    AbstractAction(const AbstractAction&) = delete;
    AbstractAction& operator=(const AbstractAction&) = delete;
    virtual ~AbstractAction();

    // The kind's registry entry.
    virtual const ActionType& Type() const = 0;

    int Id() const { return _id; }
    void SetId(int id);
    // The stored name, or the kind's editor name, a space and the id.
    std::string Name() const;
    void SetName(std::string name) { _name = std::move(name); }
    bool IsDefaultName() const { return Name() == GeneratedName(); }

    virtual void Create(const engine::json::Node& data);
    // Fills in the parameter defaults first.
    virtual engine::json::Value Serialize();

    // The node, then each child's subtree in order.
    virtual std::vector<AbstractAction*> GetAllActions();

    // Waits for the quest screens, runs the node (skipped while a cut scene is
    // skipped), marks it executed and disposes it; a failure disposes it too.
    engine::Promise<void> Run();
    // Runs the node without waiting for screens, watching the skip or disposing it.
    engine::Promise<void> RunMany();
    virtual engine::Promise<void> Execute() = 0;
    virtual engine::Promise<void> ExecuteMany() { return Execute(); }
    // Reaches the end state at once.
    virtual engine::Promise<void> SkipExecute() { return Execute(); }
    // Cuts short work already running when its cut scene is skipped.
    virtual void OnSkip() {}
    // Kinds that hold listeners release them here and call the base.
    virtual void Dispose();
    // Rejected, without an error, for a disposed node.
    engine::Promise<void> CheckDispose() const;

    // Descriptors whose defaults stand in for missing entries; none by default.
    virtual const std::vector<ParamValue>* ParamValues() const { return nullptr; }
    std::string StringParam(int i) const;
    // std::invalid_argument for text that is no integer.
    int IntParam(int i) const;
    bool BoolParam(int i) const;
    // 0 for text that is no number.
    float FloatParam(int i) const;
    IsoCell Vector2Param(int i, int j) const { return {IntParam(i), IntParam(j)}; }
    void SetParam(int i, std::string text);
    void SetParam(int i, int j, IsoCell cell);
    void SetParamsDefValues();
    const std::optional<ParamList>& Params() const { return _params; }
    void SetParams(std::optional<ParamList> params) { _params = std::move(params); }

    // The item group's list when the group has one, else the stored list.
    // None without either.
    const SubjectList* Subjects() const;
    void SetSubjects(std::optional<SubjectList> subjects) { _subjects = std::move(subjects); }
    int ItemsGroupId() const { return _itemsGroupId; }
    // Takes the group's list when the current map's group has one.
    void SetItemsGroupId(int id);
    const ItemGroupModel* ItemGroup() const;
    // The subjects that name an item, in order; none without a subject list.
    std::optional<std::vector<ItemCount>> Items() const;

    // The current map's scene object with ObjectId, or none.
    ::MapObject* MapObject() const;
    // The current map's location object with ObjectId, or none.
    std::shared_ptr<UserMapLocationObject> UserMapObject() const;

    // 0 when the node names no map object.
    int ObjectId = 0;
    // Set before the node is read; children share it.
    const LocationQuest* Quest = nullptr;
    std::vector<std::shared_ptr<AbstractAction>> Actions;
    bool IsDisposed = false;
    // Resolved once a run has executed the node: its done mark.
    engine::Promise<void> ExecutePromise;

protected:
    std::string GeneratedName() const;

private:
    static inline int _maxId = 0;

    void WatchSkip();
    void LogRun() const;

    engine::Disposable _skipObserver;
    int _id = 0;
    std::optional<SubjectList> _subjects;
    int _itemsGroupId = 0;
    std::optional<ParamList> _params;
    std::string _name;
};
