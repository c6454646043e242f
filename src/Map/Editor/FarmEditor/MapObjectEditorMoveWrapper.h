#pragma once
// A drag in the farm editor: the object keeps occupying its cells while it
// moves, the busy cells around it are drawn, and the committed move becomes
// an undoable command of the map's history. Nothing goes to the server.

#include "Map/Editor/MapObjectEditorWrapper.h"

#include "engine/core/Disposable.h"

#include <memory>

class UserMapObject;

class MapObjectEditorMoveWrapper final : public MapObjectEditorWrapper {
public:
    // The busy cells drawn around the dragged object, in cells each way.
    static constexpr int BUSY_DRAW_SIZE = 6;

    explicit MapObjectEditorMoveWrapper(::MapObject& mapObject);

    void SetMapObjectParams() override;
    void CreateGrid() override {}
    void UpdateActiveGrid() override {}
    bool CanSell() const override { return false; }
    bool CanStore() const override { return false; }
    void PutInStorage() override {}
    void Rotate() override;
    void Cancel() override;
    void Commit() override;
    void End() override;
    bool CanCommit() const override { return true; }

    void CommitCommand(const std::shared_ptr<UserMapObject>& userMapObject);
    void OnOnChangePosition();

private:
    IsoCell _wasPosition;
    bool _wasRotated = false;
    bool _wasRepreseentInMatrix = false;
    bool _wasDynamicZIndex = false;
    engine::Disposable _busySubscription;
};
