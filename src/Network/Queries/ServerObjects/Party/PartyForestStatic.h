#pragma once
// The party forest's special items. Least form: it reads neither of its files
// yet; the party forest's records fill it.

class StaticDataFiles;

class PartyForestStatic {
public:
    void Load(const StaticDataFiles& /*files*/) {}
};
