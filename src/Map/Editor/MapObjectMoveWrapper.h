#pragma once
// Moves a placed object: confirmed where it fits, it sends its new cell and
// rotation ("objmove"); it can go to the store instead ("objputstore");
// cancelled, it goes back to its old cell and rotation and nothing is sent.

#include "Map/Editor/MapObjectEditorWrapper.h"

class MapObjectMoveWrapper final : public MapObjectEditorWrapper {
public:
    explicit MapObjectMoveWrapper(::MapObject& mapObject);

    bool CanSell() const override { return false; }
    bool CanStore() const override;
    void PutInStorage() override;
    void Rotate() override;
    void Cancel() override;
    void Commit() override;
    bool CanCommit() const override { return Fits(); }

    static void PlaySoundClick();

private:
    IsoCell _wasPosition;
    bool _wasRotated = false;
};
