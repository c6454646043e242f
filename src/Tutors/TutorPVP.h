#pragma once
// The PvP airship tutorial, kept by the controller for as long as it lives:
// the contest's rating and airship windows call Check as they open, and its
// pages run over them in turn: page 1 over the rating window, pages from 2
// over the airship window, page 5 over the rating window again, then it is
// saved. The settings section feeds it the PvP tutorial flags.

#include "Network/Sockets/AliveGuard.h"
#include "User/UserSettings.h"

#include "engine/scene/Handle.h"

class PvpAirshipWindow;
class PvpRatingWindow;

class TutorPVP {
public:
    static constexpr const char* PVP_TUTOR = "pvpTutor";
    static constexpr const char* PVP_TUTOR_2 = "pvpTutor2";
    static constexpr const char* PVP2_TUTOR = "pvp2Tutor";

    // The page of the PvP tutorial window, which reads it and moves it on.
    static inline int Step = 0;

    // Each flag the dictionary holds follows its value; absent ones stay.
    void Update(const UserSettings::Data& data);
    bool WasPVP2Tutor() const { return pvp2Tutor; }
    // Tells the server at once; the local settings keep their copy.
    void SavePVP2Tutor();
    // A missing window leaves the one kept before.
    void Check(PvpRatingWindow* ratingWindow, PvpAirshipWindow* airWindow);

    bool pvpTutor = false;
    bool pvpTutor2 = false;
    bool pvp2Tutor = false;

private:
    // The contest slot has started and the player's airship waits.
    bool CanRun() const;
    void ShowOverAirship();

    engine::Handle<PvpRatingWindow> _ratingWindow;
    engine::Handle<PvpAirshipWindow> _airWindow;
    AliveGuard _alive;
};
