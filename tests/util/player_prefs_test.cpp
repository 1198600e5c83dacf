/*
 * Checks storage of named values per player and per game by comparing what the API returns with
 * the text files on disk. Values are held in memory and written on a save, a pause or a shutdown;
 * switching the player, game or root must not lose them. In a file, long, double and string
 * entries form three groups in that order, and the current player's id is kept in a file of its
 * own next to the players' files.
 */
#include "util/player_prefs.h"

#include <cfloat>
#include <cmath>

#include "base/files.h"
#include "base/numbers.h"
#include "engine/host/application.h"
#include "engine/scene/frame_loop.h"
#include "support/helpers.h"
#include "util/data_struct.h"

namespace hollin::KX_Util {
namespace {

using Prefs = C_PlayerPrefs;

std::string fileOf(const std::string& game, const std::string& player) {
    return scratchPath("user/" + game + "/C_PlayerPrefs/" + player + ".txt");
}

TEST(UtilPlayerPrefs, WhatOneProcessHoldsAtAPauseOrAtQuitAnotherReads) {
    // Extreme values show that the text form keeps a double exactly, from the smallest denormal to
    // infinity.
    const double doubles[] = {0.1, -DBL_MAX, DBL_TRUE_MIN, INFINITY};
    const struct {
        const char* player;
        void (*end)();
    } cases[] = {
        {"1000", [] { Application::setPaused(true); }},
        {"1001", [] { FrameLoop::shutDown(); }},
    };
    for (const auto& c : cases) {
        const auto writeAndEnd = [&] {
            Prefs::S_SetPlayerId(c.player);
            for (const double value : doubles) {
                Prefs::SetDouble(toText(value), value);
            }
            Prefs::SetLong("lowest", INT64_MIN);
            Prefs::SetString("", "");
            // The line break is dropped on the way through the file, while the outer spaces are
            // kept.
            Prefs::SetString("名字", " 侠\r\n客 ");
            c.end();
            // Ends the process without destructors or exit handlers, so only the pause or shutdown
            // before it can have written the file.
            std::_Exit(0);
        };
        // The statement runs in a child process, so this process can learn the values only from
        // the file. It must come before the player is selected here, or the missing file would
        // already have been taken as empty.
        EXPECT_EXIT(writeAndEnd(), testing::ExitedWithCode(0), "");

        // Each player's file is read once, when the player is first asked for.
        Prefs::S_SetPlayerId(c.player);
        for (const double value : doubles) {
            EXPECT_EQ(Prefs::GetDouble(toText(value)), value) << c.player;
        }
        EXPECT_EQ(Prefs::GetLong("lowest"), INT64_MIN);
        EXPECT_EQ(Prefs::GetString("", "missing"), "");
        EXPECT_EQ(Prefs::GetString("名字"), " 侠客 ");
        EXPECT_EQ(Prefs::S_GetDefaultPlayerId(), static_cast<unsigned>(parseInt(c.player)));
    }
    EXPECT_FALSE(Prefs::isNewDevice);
}

TEST(UtilPlayerPrefs, EachPlayerHasAFileOfThreeGroups) {
    // Without a group separator all of this belongs to the first group, the longs. The entry whose
    // value is no number and the one without a value are skipped, and the later of the two "lv"
    // entries wins, which gives 5.
    replaceFile(fileOf("G01", "1000"), "lv )#=>( 1 )#&--#bad )#=>( x )#&--#junk )#&--#lv )#=>( 5 )#&--#");
    // No player or game has been selected yet, so these values go to player "1000" of game "G01".
    Prefs::SetDouble("hp", 0.5);
    Prefs::SetString("name", "ab");
    Prefs::S_SetPlayerId("p7");
    EXPECT_FALSE(Prefs::HasKey("lv"));
    Prefs::SetLong("lv", 9);
    Prefs::S_SetPlayerId("1000");
    EXPECT_EQ(Prefs::GetDouble("hp"), 0.5);
    Prefs::S_SetPlayerId("p7");
    Prefs::Save();
    EXPECT_EQ(readTextFile(fileOf("G01", "1000")),
              "lv )#=>( 5 )#&--#\r\n@#*-+@hp )#=>( 0.5 )#&--#\r\n@#*-+@name )#=>( ab )#&--#");
    EXPECT_EQ(readTextFile(fileOf("G01", "defaultPlayerId")), "p7");
    // The id "p7" is not a number and therefore reads as 0.
    EXPECT_EQ(Prefs::S_GetDefaultPlayerId(), 0u);

    Prefs::DeleteKey("lv");
    EXPECT_FALSE(Prefs::HasKey("lv"));
    // The deletion is written without a call to Save. A player without values still has the two
    // separators between the three groups.
    EXPECT_EQ(readTextFile(fileOf("G01", "p7")), "@#*-+@@#*-+@");
    // An id is used as a file name, so one that contains path separators is rejected.
    EXPECT_THROW(Prefs::S_SetPlayerId("../../x"), ArgumentError);
}

TEST(UtilPlayerPrefs, MovingToAnotherGameOrRootKeepsWhatIsStoredThere) {
    replaceFile(fileOf("G02", "1000"), "both )#=>( 1 )#&--#game )#=>( 2 )#&--#");
    replaceFile(fileOf("root/G02", "1000"), "root )#=>( 3 )#&--#");
    // Held under the first game and never saved there explicitly. Each move merges the values
    // stored at the new place into those in memory, and on a conflict the one in memory wins:
    // "both" ends as 7, not 1.
    Prefs::SetLong("both", 7);
    Prefs::S_SetPlayerId("other");
    Prefs::S_SetGameName("G02");
    Prefs::S_SetDataPathRoot(scratchPath("user/root"));
    Prefs::Save();
    // Player 1000 is no longer the current one but is moved and saved as well. "game" comes from
    // the first move and "root" from the second.
    EXPECT_EQ(readTextFile(fileOf("root/G02", "1000")),
              "both )#=>( 7 )#&--#\r\ngame )#=>( 2 )#&--#\r\nroot )#=>( 3 )#&--#\r\n@#*-+@@#*-+@");
    EXPECT_EQ(readTextFile(fileOf("G02", "defaultPlayerId")), "other");
}

TEST(UtilPlayerPrefs, BoundValuesRefuseNegativesAndSurviveTheirListeners) {
    const LogRecorder log;
    LongData gold("gold", 10, false);
    EXPECT_EQ(Prefs::GetLong("gold"), 10);
    // The listener throws after the new value is in place, so the error is logged and 3 stays
    // stored.
    gold.d_ChangleEvent.add([](std::int64_t value) { throw StateError(toText(value)); });
    // The third constructor argument is false, which forbids negatives: the value stays 10 and the
    // listener is not called.
    gold.setValue(-1);
    EXPECT_EQ(gold.Value(), 10);
    gold.setValue(3);
    // The initial value 99 counts only if the key is absent; here the stored 3 is taken.
    EXPECT_EQ(LongData("gold", 99, false).Value(), 3);
    EXPECT_THAT(log.errors(), ElementsAre("LongData数据存储出错____gold___-1", "LongData改变事件出错___3"));

    DoubleData unbound("", 1, true);
    unbound.setValue(-2);
    EXPECT_EQ(unbound.Value(), -2);
    EXPECT_FALSE(Prefs::HasKey(""));
    StringData("name", "a").setValue("b");
    EXPECT_EQ(Prefs::GetString("name"), "b");
}

}  // namespace
}  // namespace hollin::KX_Util
