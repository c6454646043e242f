#pragma once
// How far the party has come.

class PartyProgress {
public:
    // The party's main guest is due.
    bool IsStageMainGuest = false;
};
