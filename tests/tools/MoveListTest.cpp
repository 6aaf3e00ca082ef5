// The move lists in assets/README.md are what the move records give, and the writer replaces only
// its own section of a page, reading each input as a player types it.
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace arvex::test {
namespace {

namespace fs = std::filesystem;

// Runs the writer as a separate process and returns its exit code. system() gives a wait status
// rather than the code itself, so it has to be unpacked; a process that did not exit normally
// counts as -1.
int WriteMoveList(const fs::path& assets, const fs::path& page) {
    const std::string command = std::string("\"") + ARVEX_MOVELIST_EXE + "\" \"" + assets.string() + "\" \"" + page.string() + "\"";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MoveList, CommittedMoveListIsCurrent) {
    const fs::path page = ScratchDir() / "README.md";
    // The writer changes the page in place, so it works on a copy and the source tree stays
    // untouched. Starting from the committed page also brings the surrounding text into the byte
    // comparison.
    fs::copy_file(SourceDir() / "assets/README.md", page);
    ASSERT_EQ(WriteMoveList(SourceDir() / "assets", page), 0);
    // Stale: run `ninja -C build move_list` after changing a character's moves or the guard rules.
    EXPECT_EQ(ReadBytes(page), ReadBytes(SourceDir() / "assets/README.md"));
}

// One character with one move of each kind the list tells apart.
void WriteFixtureGame(const fs::path& assets) {
    // These block options are what the Block and Parry lines are checked against: HoldButton3
    // reads as "hold HP", and TapBack with 0.2 as "tap back at most 0.2 s".
    WriteBytes(assets / "config/global.json", R"({
        "characters": ["characters/kit.json"],
        "blockOptions": {"blockType": "HoldButton3", "allowAirBlock": false, "parryType": "TapBack", "parryTiming": 0.2}})");
    // The moves are listed in a different order from the one expected on the page, so the grouping
    // is really put to the test. The 200 gauge points return in the super's row as "100 of 200
    // gauge".
    WriteBytes(assets / "characters/kit.json", R"({"characterName": "Kit", "maxGaugePoints": 200,
        "moves": [{"attackMoves": ["moves/jab.json", "moves/sweep.json", "moves/grab.json", "moves/rush.json",
                                   "moves/nova.json", "moves/toss.json", "moves/dive.json"]}]})");
    // The link to rush with onBlock false is what the row words as "Cancels into Rush on hit."
    WriteBytes(assets / "moves/jab.json", R"({"moveName": "jab", "description": "Quick.", "buttonExecution": ["Button1"],
        "frameLinks": [{"linkType": "HitConfirm", "onBlock": false, "linkableMoves": ["moves/rush.json"]}],
        "hits": [{"hitType": "Mid", "damageType": "Points", "damageOnHit": 30}]})");
    WriteBytes(assets / "moves/sweep.json", R"({"moveName": "lowSweep", "buttonExecution": ["Button6"],
        "selfConditions": {"possibleMoveStates": [{"possibleState": "Crouch"}]},
        "hits": [{"hitType": "Sweep", "damageType": "Percentage", "damageOnHit": 5}]})");
    // The grab carries no damage of its own; the 120 in its row is the damage of toss.json, its
    // throwMove.
    WriteBytes(assets / "moves/grab.json", R"({"moveName": "grab", "buttonExecution": ["Button1", "Button4"],
        "hits": [{"hitConfirmType": "Throw", "throwMove": "moves/toss.json", "techMove": "moves/dive.json"}]})");
    // The charge reads as "hold back 0.5 s": chargeTiming belongs to the first direction, and the
    // button joins the last one.
    WriteBytes(assets / "moves/rush.json", R"({"moveName": "rush", "buttonExecution": ["Button2"], "chargeMove": true,
        "chargeTiming": 0.5, "buttonSequence": ["Back", "Foward"], "hits": [{"hitType": "Overhead", "damageType": "Points", "damageOnHit": 80}]})");
    // The hit data sits under projectiles instead of hits, so the 150 in this row shows that both
    // places are read.
    WriteBytes(assets / "moves/nova.json", R"({"moveName": "novaBurst", "gaugeUsage": 100, "buttonExecution": ["Button3", "Button6"],
        "buttonSequence": ["Down", "Foward"], "projectiles": [{"hitType": "Mid", "damageType": "Points", "damageOnHit": 150}]})");
    // Has no button and is reached only through the grab, so it must not get a row of its own.
    WriteBytes(assets / "moves/toss.json", R"({"moveName": "toss", "hits": [{"damageType": "Points", "damageOnHit": 120}]})");
    // The two jump states merge into "in the air", and previousMoves becomes "right after Jab".
    // Without hits, the block and damage columns show a dash.
    WriteBytes(assets / "moves/dive.json", R"({"moveName": "dive", "description": "Both step back.",
        "buttonExecution": ["Button5"], "selfConditions": {"possibleMoveStates": [{"possibleState": "ForwardJump"}, {"possibleState": "BackJump"}]},
        "previousMoves": ["moves/jab.json"]})");
}

TEST(MoveList, EachMoveReadsAsItIsTypedAndBlocked) {
    const fs::path assets = ScratchDir();
    WriteFixtureGame(assets);
    const fs::path page = assets / "page.md";
    ASSERT_EQ(WriteMoveList(assets, page), 0);
    const std::string text = ReadBytes(page);
    // Supers first, then specials, the throw and its break, then the normals, each in list order.
    const char* const rows[] = {
        "| Nova Burst (super, 100 of 200 gauge) | down, forward + HP + HK | high or low | 150 |  |",
        "| Rush (special) | hold back 0.5 s, forward + MP | high | 80 |  |",
        "| Throw | LP + LK | no: break it | 120 |  |",
        "| Throw break | LP + LK as the opponent grabs | - | - | Both throws out at once break each other; nobody is hurt. |",
        "| Jab | LP | high or low | 30 | Quick. Cancels into Rush on hit. |",
        "| Low Sweep | down + HK | low | 5 % |  |",
        "| Dive | in the air, MK right after Jab | - | - | Both step back. |",
    };
    // Each search starts where the previous row was found, so a row that appears too early counts
    // as missing. After a miss the position stays put, and the later rows are still checked.
    std::size_t at = 0;
    for (const char* row : rows) {
        const std::size_t found = text.find(row, at);
        EXPECT_NE(found, std::string::npos) << row << "\nin\n" << text;
        if (found != std::string::npos) at = found;
    }
    EXPECT_EQ(text.find("| Toss"), std::string::npos) << "a move no input casts is not listed";
    EXPECT_NE(text.find("- Block: hold HP; crouch while blocking to stop lows and sweeps, stand to stop overheads and "
                        "high knock-downs, on the ground. Throws cannot be blocked.\n"),
              std::string::npos);
    EXPECT_NE(text.find("- Parry: tap back at most 0.2 s before a blow lands, on the ground;"), std::string::npos);
}

TEST(MoveList, OnlyItsOwnSectionOfThePageIsRewritten) {
    const fs::path assets = ScratchDir();
    WriteFixtureGame(assets);
    const fs::path fresh = assets / "fresh.md";
    // Without a final line feed, the writer has to end the line itself and add a blank one, hence
    // the two line feeds expected before the section.
    WriteBytes(fresh, "# Notes\nno trailing line feed");
    ASSERT_EQ(WriteMoveList(assets, fresh), 0);
    const std::string written = ReadBytes(fresh);
    // The section is taken from the writer's own output, from its marker to the end of the page,
    // so this test judges placement and leaves the wording to the one above.
    const std::string section = written.substr(written.find("<!-- move lists"));
    EXPECT_EQ(written, "# Notes\nno trailing line feed\n\n" + section);

    const fs::path stale = assets / "stale.md";
    // Builds a page with an outdated list between the markers: the section's first line, line feed
    // included, is the opening marker. The text before and after must survive unchanged while the
    // old list goes.
    WriteBytes(stale, "Before.\n" + section.substr(0, section.find('\n') + 1) + "an old list\n<!-- end of the move lists -->\nAfter.\n");
    ASSERT_EQ(WriteMoveList(assets, stale), 0);
    EXPECT_EQ(ReadBytes(stale), "Before.\n" + section + "After.\n");
}

}  // namespace
}  // namespace arvex::test
