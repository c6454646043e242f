#pragma once
// The neighbour tutorial: the neighbour stands on the player's farm with an
// alarm and invites the player to her farm; there she shows her roadside
// market, and the tutorial ends when the market screen closes once her stall
// has nothing left for sale.

#include "Tutors/ITutor.h"

#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>

class AbstractWindow;
class MapObjectTutorPers;
class UiPanelBase;
class UserMap;

class TutorAlice : public ITutor {
public:
    void Start() override;
    // Drops the map-load and window-closed listeners, which would outlive the controller.
    void Dispose(bool needSave) override;
    std::string ToString() const override { return "TutorAlice"; }

    // The player's own farm is shown.
    static bool IsAtHome();
    void OnMapLoad(const UserMap& map);
    void RunPlayerHomePart();
    void CreateAliceIfNeed();
    // The neighbour was set up on her own farm; she shows her alarm herself.
    void RunAliceFarmPart(MapObjectTutorPers& character);
    void Windows_WindowClosedEvent(AbstractWindow* window);
    // No placeholder neighbour, no market or nothing for sale.
    static bool IsAliceMarketEmpty();
    // An alarm over the market building whose tap acts as a tap on the market.
    void AddMarketAlarm();

    MapObjectTutorPers* Alice() const { return alice.Get(); }

private:
    engine::Handle<UiPanelBase> marketAlarm;
    engine::Handle<MapObjectTutorPers> alice;
    bool tutorStarted = false;
    engine::Disposable _onMapLoad;
    engine::Disposable _onWindowClosed;
    engine::Disposable _marketAlarmTap;
    AliveGuard _alive;
};
