#pragma once
// Golden texts of commands: each row builds one command and gives the keys it
// must write after the common ones, in order, as exact JSON text. The envelope
// is the signed-in player of EnvelopeFixture.

#include "game/Network/Queries/EnvelopeFixture.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Queries/Operations/IOperation.h"

#include "engine/json/Mapper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

struct CommandCase {
    const char* Name;
    const char* Command;
    std::function<std::shared_ptr<IOperation>()> Make;
    // What follows "ver": the advert keys, then the command's own keys; "" for none.
    std::string Keys;
};

class CommandTableTest : public EnvelopeFixture, public ::testing::WithParamInterface<CommandCase> {
protected:
    static std::string Expected(const CommandCase& row)
    {
        std::string text = R"({"uid":"u42","auth_key":"secret-auth","action":")" + std::string(row.Command)
            + R"(","sn":"gpg","tm":)" + std::to_string(NOW) + R"(,"ver":")" + Game::AppVersion + "\"";
        if (!row.Keys.empty()) {
            text += "," + row.Keys;
        }
        return text + "}";
    }

    static void ExpectWritten(const CommandCase& row)
    {
        std::shared_ptr<IOperation> operation = row.Make();
        EXPECT_EQ(engine::json::ToText(operation->RequestObject()->Write()), Expected(row));
    }
};

inline std::string CaseName(const ::testing::TestParamInfo<CommandCase>& info) { return info.param.Name; }

// A watched advert and the common keys it writes.
inline AdOptions WatchedAdvert()
{
    AdOptions options;
    options.Adp_id = 31;
    options.Stm = 1'699'999'990;
    options.Tp = 1;
    options.AdvertParams = AdOptions::Params{{"value", engine::json::Value(0.25)}, {"currencyCode", "USD"}};
    return options;
}

inline const AdOptions ADVERT = WatchedAdvert();

// The advert's common keys followed by the command's own keys.
inline std::string WithAdvert(const std::string& own)
{
    std::string keys = R"("tp":1,"adp_id":31,"stm":1699999990,"adp_params":{"value":0.25,"currencyCode":"USD"})";
    return own.empty() ? keys : keys + "," + own;
}
