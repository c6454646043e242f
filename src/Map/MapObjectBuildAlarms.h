#pragma once
// The build alarms of a map object being built for the current player: a
// bubble for a free speed-up, else one for an advert that speeds the build up.
// They are made anew each time the object's content is built.

class MapObject;
class Settings;

class MapObjectBuildAlarms {
public:
    MapObjectBuildAlarms() = delete;

    // Removes the build alarms attached before and attaches the one the build
    // asks for now. An object that carries an alarm of its own keeps it and
    // gets no build alarm.
    static void Refresh(MapObject& object);
    // Still building with time left, the free speed-up there and the build panel closed.
    static bool NeedFreeAlarm(const MapObject& object);
    // The same with the advert speed-up and an advert ready to show.
    static bool NeedAdvertAlarm(const MapObject& object);
    // The build bubble of a kind bought later, for the own map's object at
    // level 1 or less: shown at level 1 once the player reaches the setting's
    // level and while no build runs.
    static void AddBuyBubble(MapObject& object, int Settings::*levelSetting);
    // Marks the object's build panel open or closed and checks its build
    // alarms at once, so a bubble does not stand over the panel until the next tick.
    static void SetBuildPanelOpen(MapObject& object, bool open);
    // The model's level id; 0 without a model or level.
    static int LevelOf(const MapObject& object);

private:
    static void RemoveOld(MapObject& object);
    static bool IsBuilding(const MapObject& object);
};
