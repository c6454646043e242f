#pragma once
// The party submarine's catalogue. Least form: it reads none of its four files
// yet; the party submarine's catalogue fills it.

class StaticDataFiles;

class PartySubmarineStatic {
public:
    void Load(const StaticDataFiles& /*files*/) {}
};
