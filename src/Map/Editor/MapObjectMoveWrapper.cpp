/*
 * Carries an already placed map object through one edit, which ends in a commit, a cancel or a
 * trip to the store. The base class lifts the object and checks the fit; the code here keeps the
 * starting cell and rotation for Cancel, and after a commit passes the object's model to its
 * UserMap.
 */
#include "Map/Editor/MapObjectMoveWrapper.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

MapObjectMoveWrapper::MapObjectMoveWrapper(::MapObject& mapObject) : MapObjectEditorWrapper(mapObject)
{
    Begin();
    _wasPosition = mapObject.Position();
    _wasRotated = mapObject.IsRotated();
}

bool MapObjectMoveWrapper::CanStore() const
{
    const ::MapObject* object = MapObject.Get();
    return object != nullptr && object->UserMapObject != nullptr && object->UserMapObject->CanMoveToStore();
}

void MapObjectMoveWrapper::PutInStorage()
{
    if (::MapObject* object = MapObject.Get()) {
        object->ToStore();
    }
    PlaySoundClick();
    CancelWithoutMatrixUpdate();
}

void MapObjectMoveWrapper::Rotate()
{
    TurnObject();
    PlaySoundClick();
}

void MapObjectMoveWrapper::Cancel()
{
    ::MapObject* object = MapObject.Get();
    if (object == nullptr) {
        return;
    }
    // The edit ends first, so the old cell is given back to an object that is no longer in edit
    // mode.
    End();
    PlaySoundClick();
    // Turned first, so that placing it again gives back its old footprint.
    object->SetIsRotated(_wasRotated);
    object->SetPosition(_wasPosition, true, true);
}

void MapObjectMoveWrapper::Commit()
{
    // The base commit writes the result into the model, so it has to run before that model is
    // handed to MoveMapObject.
    MapObjectEditorWrapper::Commit();
    PlaySoundClick();
    const ::MapObject* object = MapObject.Get();
    if (object != nullptr && object->UserMapObject != nullptr && object->UserMapObject->UserMap != nullptr) {
        object->UserMapObject->UserMap->MoveMapObject(*object->UserMapObject);
    }
}

void MapObjectMoveWrapper::PlaySoundClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}
