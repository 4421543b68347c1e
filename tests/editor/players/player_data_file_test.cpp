/*
 * Checks the GAME and LEAD sections of a scenario file as CPlayerData saves and loads them. The
 * builders at the top put the bytes together by hand: a tag, a count, then records that begin with
 * their length. A test loads such bytes from a temporary file, or saves a document and compares
 * the result with them. Load takes one section after another and returns END at the end of the
 * file, DECLINED at a section it leaves to the caller and CORRUPT at a malformed one. The Loaded
 * bits tell which sections got in, so they are cleared before a run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/stdio_file.h"
#include "tests/editor/players/player_data_test_support.h"
#include "tests/support/byte_builder.h"

namespace fs = std::filesystem;

namespace
{
// One LEAD record as the file holds it, with defaults for a player without units or advances. The
// two counts can be set apart from the lists, so that a test can write a record whose count is a
// lie.
struct Leader
{
    int32_t custom = 0, human = 0;
    const char* name = "";
    std::vector<std::pair<int32_t, int32_t>> units;
    int32_t unitCount = -100;  // -100: the number of units
    int32_t gender = 0;
    std::vector<int32_t> techs;
    int32_t techCount = -100;
    int32_t difficulty = 6, era = 0, treasury = 0, government = -1, race = -3, color = 0;
};

// The order of the calls is the layout of the record. Without units and advances it takes 84
// bytes: two flags (8), the name field (40), the unit count, gender and advance count (12) and six
// closing numbers (24). A unit entry adds 8 bytes, count before unit, and an advance adds 4.
ByteBuilder leaderPayload(const Leader& l)
{
    ByteBuilder b;
    b.i32(l.custom).i32(l.human).text(l.name, 40);
    // The marker is -100 and not -1, because small negative counts are themselves test input and
    // must reach the file unchanged.
    b.i32(l.unitCount == -100 ? int32_t(l.units.size()) : l.unitCount);
    for (const auto& [count, unit] : l.units)
        b.i32(count).i32(unit);
    b.i32(l.gender);
    b.i32(l.techCount == -100 ? int32_t(l.techs.size()) : l.techCount);
    for (int32_t t : l.techs)
        b.i32(t);
    b.i32(l.difficulty).i32(l.era).i32(l.treasury).i32(l.government).i32(l.race).i32(l.color);
    return b;
}

// Without playable races the payload is 16 bytes; a race adds 4, between the race count and the
// options.
ByteBuilder gamePayload(int32_t defaultRules, int32_t defaultVictory, std::vector<int32_t> races, uint32_t options,
                  int32_t raceCount = -100)
{
    ByteBuilder b;
    b.i32(defaultRules).i32(defaultVictory).i32(raceCount == -100 ? int32_t(races.size()) : raceCount);
    for (int32_t r : races)
        b.i32(r);
    b.i32(int32_t(options));
    return b;
}

// One record is written whatever the count says, so a count of 0 is still followed by a record.
ByteBuilder gameSection(const ByteBuilder& payload, int32_t count = 1)
{
    return ByteBuilder().tag("GAME").i32(count).record(payload);
}

// The count can differ from the number of records that follow, to imitate a file that promises
// more players than it has or a senseless number.
ByteBuilder leadSection(const std::vector<Leader>& leaders, int32_t count = -100)
{
    ByteBuilder b;
    b.tag("LEAD").i32(count == -100 ? int32_t(leaders.size()) : count);
    for (const Leader& l : leaders)
        b.record(leaderPayload(l));
    return b;
}

// A section nobody reads, skipped by its lengths: tag, count, records.
ByteBuilder foreignSection(const char* tag)
{
    return ByteBuilder().tag(tag).i32(1).record(ByteBuilder().i32(42));
}

constexpr uint32_t kGame = CScenarioChunk::SUBCHUNK_GAME;
constexpr uint32_t kLead = CScenarioChunk::SUBCHUNK_LEAD;
// Asks for all sections; load uses it unless a test passes a narrower choice.
const CScenarioChunk kAllPlayers(0, 0, CScenarioChunk::SUBCHUNK_ALL);

class PlayerDataFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test's name keep test runs in parallel from writing to one
        // another's file.
        m_path = fs::temp_directory_path() / ("player_data_file_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { fs::remove(m_path); }

    void write(const ByteBuilder& bytes) const
    {
        std::ofstream out(m_path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.bytes().data()), std::streamsize(bytes.size()));
    }
    std::vector<uint8_t> read() const
    {
        std::ifstream in(m_path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    bool open(CStdioFile& file, bool writing = false) const
    {
        const UINT flags = writing ? CFile::modeCreate | CFile::modeWrite | CFile::typeBinary
                                   : CFile::modeRead | CFile::typeBinary;
        return file.Open(m_path.c_str(), flags);
    }
    // Opens the file anew, so a call starts at the first byte. Clearing first makes the Loaded
    // bits speak for this call alone, also when a test loads twice into one document. Tests that
    // go on after a declined section call Load themselves, since they need the file to stay open.
    ESectionLoad load(CPlayerData& players, const CScenarioChunk& chunk = kAllPlayers) const
    {
        CStdioFile file;
        EXPECT_TRUE(open(file));
        players.ClearLoaded();
        const ESectionLoad result = players.Load(file, chunk);
        file.Close();
        return result;
    }

    fs::path m_path;
};
}  // namespace

TEST_F(PlayerDataFile, SavedSectionsHoldTheRecordsByteByByteAndLoadBackIntoAnotherDocument)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(2, TRUE);
    GameInfo& game = d.players.GetGameInfo();
    game.m_bDefaultRules = FALSE;
    game.m_dwOptions = GAME_VICTORY_SPACE_RACE | GAME_RULE_RESTARTING_PLAYERS;
    // The order 3, 1 is deliberately unsorted: the file must keep it as given.
    setPlayableRaces(game, {3, 1});
    LeaderInfo& p = d.player(1);
    p.m_bCustomLeader = TRUE;
    p.setLeaderName("Aldric");
    p.setLeaderGender(GENDER_FEMALE);
    setFreeUnits(p, {{3, 2}});
    setFreeTechs(p, {5, 9});
    p.m_nDifficulty = 2;
    p.m_nEra = 1;
    p.m_nTreasury = 750;
    p.m_nGovernment = 3;
    p.m_nRace = 4;
    p.m_nTeamColor = 17;
    {
        CStdioFile file;
        ASSERT_TRUE(open(file, true));
        d.players.Save(file, kAllPlayers);
        file.Close();
    }

    // Player 0 was not touched after ResetPlayers, so these values pin down what a fresh human
    // player is saved with: two single units, a treasury of 100 and government 1.
    Leader first;
    first.human = 1;
    first.units = {{1, 4}, {1, 7}};
    first.treasury = 100;
    first.government = 1;
    Leader second;
    second.custom = 1;
    second.name = "Aldric";
    second.units = {{3, 2}};
    second.gender = 1;
    second.techs = {5, 9};
    second.difficulty = 2;
    second.era = 1;
    second.treasury = 750;
    second.government = 3;
    second.race = 4;
    second.color = 17;
    // Comparing with bytes made by hand catches a layout mistake that Save and Load share, which a
    // round trip alone would let through. The 1 for default victory comes from ResetPlayers, and
    // 0x82 is the two option flags set above.
    const ByteBuilder expected =
        ByteBuilder().raw(gameSection(gamePayload(0, 1, {3, 1}, 0x82))).raw(leadSection({first, second}));
    EXPECT_EQ(read(), expected.bytes());

    PlayerDataDocument other;
    EXPECT_EQ(load(other.players), SECTIONLOAD_END);
    EXPECT_TRUE(other.players.Loaded(kGame));
    EXPECT_TRUE(other.players.Loaded(kLead));
    EXPECT_EQ(other.players.GetGameInfo(), game);
    ASSERT_EQ(other.players.GetPlayers().GetSize(), 2);
    const LeaderInfo& q = other.player(1);
    EXPECT_STREQ(q.getLeaderName(), "Aldric");
    EXPECT_EQ(freeUnits(q), freeUnits(p));
    EXPECT_EQ(freeTechs(q), freeTechs(p));
    EXPECT_EQ(q.getLeaderGender(), GENDER_FEMALE);
    EXPECT_EQ(q.m_nTeamColor, 17);
    EXPECT_EQ(q.m_nRace, 4);
    EXPECT_TRUE(other.player(0).m_bHuman);
}

TEST_F(PlayerDataFile, OnlyTheSectionsAskedForAreWritten)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(1, TRUE);
    struct Case
    {
        uint32_t word;
        bool game, lead;
    };
    // The last two cases ask for nothing, or for sections that are not the players' own; both must
    // leave an empty file.
    for (const Case c : {Case{kGame, true, false}, Case{kLead, false, true}, Case{0, false, false},
                         Case{CScenarioChunk::SUBCHUNK_CITY | CScenarioChunk::SUBCHUNK_UNIT, false, false}})
    {
        {
            CStdioFile file;
            ASSERT_TRUE(open(file, true));
            d.players.Save(file, CScenarioChunk(0, 0, c.word));
            file.Close();
        }
        const std::vector<uint8_t> bytes = read();
        // Tag and count take 8 bytes, the record length 4 and a payload without races 16, together
        // 28. The one player below has two starting units, so his section takes 8 + 4 + 84 + 16 =
        // 112.
        const size_t gameBytes = 8 + 4 + 16;
        EXPECT_EQ(bytes.size(), (c.game ? gameBytes : 0) + (c.lead ? 8 + 4 + 84 + 16 : 0)) << c.word;
        if (!bytes.empty())
        {
            // No case asks for both sections, so the first tag settles which one was written.
            EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), c.game ? "GAME" : "LEAD");
        }
    }
}

TEST_F(PlayerDataFile, SectionsItDoesNotReadAreDeclinedAtTheirFirstByteAndNeverMarkedLoaded)
{
    Leader l;
    l.treasury = 5;
    const ByteBuilder game = gameSection(gamePayload(1, 0, {}, 0));
    const ByteBuilder city = foreignSection("CITY");
    const ByteBuilder lead = leadSection({l, l});
    const ByteBuilder unit = foreignSection("UNIT");
    write(ByteBuilder().raw(game).raw(city).raw(lead).raw(unit));

    PlayerDataDocument d;
    CStdioFile file;
    ASSERT_TRUE(open(file));
    d.players.ClearLoaded();
    EXPECT_EQ(d.players.Load(file, kAllPlayers), SECTIONLOAD_DECLINED);
    // The position is 28, the start of CITY: the tag that was read to recognise the section has
    // been given back, so the caller can skip the section from its beginning.
    EXPECT_EQ(file.GetPosition(), game.size());
    EXPECT_TRUE(d.players.Loaded(kGame));
    EXPECT_FALSE(d.players.Loaded(kLead | CScenarioChunk::SUBCHUNK_CITY));
    // The file holds 0 here while a new document has TRUE, so this shows that the record was
    // really taken over.
    EXPECT_FALSE(d.players.GetGameInfo().m_bDefaultVictory);

    // The document skips the section by its lengths and offers the rest again.
    file.Seek(LONGLONG(city.size()), CFile::current);
    EXPECT_EQ(d.players.Load(file, kAllPlayers), SECTIONLOAD_DECLINED);
    // The second call starts at 28 + 16 = 44, reads the 184 bytes of LEAD and stops at 228, in
    // front of UNIT.
    EXPECT_EQ(file.GetPosition(), game.size() + city.size() + lead.size());
    EXPECT_TRUE(d.players.Loaded(kLead));
    ASSERT_EQ(d.players.GetPlayers().GetSize(), 2);
    EXPECT_EQ(d.player(1).m_nTreasury, 5);

    // Behind UNIT nothing is left, so this call meets the end of the file at once.
    file.Seek(LONGLONG(unit.size()), CFile::current);
    EXPECT_EQ(d.players.Load(file, kAllPlayers), SECTIONLOAD_END);
    EXPECT_FALSE(d.players.Loaded(CScenarioChunk::SUBCHUNK_CITY | CScenarioChunk::SUBCHUNK_UNIT));
    file.Close();

    // A section of ours whose bit is clear is declined like any other.
    PlayerDataDocument e;
    // GAME comes first in the file, so Load stops there and does not look ahead for the LEAD
    // section it was asked for.
    EXPECT_EQ(load(e.players, CScenarioChunk(0, 0, kLead)), SECTIONLOAD_DECLINED);
    EXPECT_FALSE(e.players.Loaded(kGame));
    EXPECT_TRUE(e.players.GetGameInfo().m_bDefaultVictory);
}

TEST_F(PlayerDataFile, TheEndOfTheFileEndsTheLoopAlsoInsideATag)
{
    // An empty file and one that ends after three of a tag's four bytes both count as a normal
    // end, not as a corrupt file.
    for (const ByteBuilder& bytes : {ByteBuilder(), ByteBuilder().raw({'G', 'A', 'M'})})
    {
        write(bytes);
        PlayerDataDocument d;
        EXPECT_EQ(load(d.players), SECTIONLOAD_END);
        EXPECT_FALSE(d.players.Loaded(kGame | kLead));
    }
}

TEST_F(PlayerDataFile, ALeadSectionResizesThePlayersAndShortRecordsKeepWhatTheyLack)
{
    PlayerDataDocument d;
    d.players.ResetPlayers(3, TRUE);
    for (int i = 0; i < 3; ++i)
        d.player(i).m_nTreasury = 500 + i;

    // Records of two fields only: the custom and human flags.
    ByteBuilder lead = ByteBuilder().tag("LEAD").i32(5);
    // The records are 8 bytes long instead of at least 84. The length in front of a record tells
    // the reader where its fields stop, and what is lacking stays as it was. Only the fifth player
    // is marked human.
    for (int i = 0; i < 5; ++i)
        lead.record(ByteBuilder().i32(0).i32(i == 4));
    write(lead);
    EXPECT_EQ(load(d.players), SECTIONLOAD_END);
    ASSERT_EQ(d.players.GetPlayers().GetSize(), 5);
    // The treasuries 500 to 502 come from before the load, so existing players are kept and not
    // rebuilt when the list grows from 3 to 5.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d.player(i).m_nTreasury, 500 + i) << i;
    // A field that is present does overwrite: the flag in the record is 0.
    EXPECT_FALSE(d.player(0).m_bHuman);
    // New players start from the defaults of a computer player.
    EXPECT_EQ(d.player(3).m_nTreasury, 0);
    EXPECT_EQ(d.player(3).m_nRace, LEADER_RACE_ANY);
    EXPECT_FALSE(d.player(3).m_bHuman);
    EXPECT_TRUE(d.player(4).m_bHuman);

    // A shorter section drops the players past it.
    write(leadSection({Leader{}, Leader{}}));
    EXPECT_EQ(load(d.players), SECTIONLOAD_END);
    EXPECT_EQ(d.players.GetPlayers().GetSize(), 2);
}

TEST_F(PlayerDataFile, MalformedSectionsRefuseTheFileAndLeaveTheRecordsAsTheyWere)
{
    Leader negativeUnits;
    negativeUnits.unitCount = -1;
    Leader negativeTechs;
    negativeTechs.techCount = -2;
    // 100 units would need 800 bytes, far more than the record has. Reading goes on to the advance
    // count, and its -1 is what gets the file refused.
    Leader manyUnits;  // a count past what the record holds: the units do not fit and are skipped
    manyUnits.unitCount = 100;
    manyUnits.techCount = -1;
    const ByteBuilder good = gameSection(gamePayload(1, 1, {}, 0));
    // The record still claims 84 bytes, but only 74 are left of it.
    ByteBuilder cutRecord = leadSection({Leader{}});
    cutRecord.drop(10);
    ByteBuilder longRecord = ByteBuilder().tag("LEAD").i32(1).i32(1000).raw(leaderPayload(Leader{}));

    // The refusal names the section and the reason.
    const std::string sLead = "the player section ";
    const std::string sGame = "the game settings section ";
    const std::string kCut = "is cut short";
    const std::string kNegative = "holds a record with a negative count";
    struct Case
    {
        const char* what;
        ByteBuilder bytes;
        std::string why;
    };
    // The player count must be refused by its range, also when it is INT32_MAX, and the reason has
    // to name the count and not a section cut short. A bad count inside a record and missing bytes
    // have reasons of their own.
    const Case cases[] = {
        {"no players", leadSection({}, 0), sLead + "holds 0 players; a scenario has 1 to 30"},
        {"31 players", leadSection(std::vector<Leader>(31)), sLead + "holds 31 players; a scenario has 1 to 30"},
        {"negative players", leadSection({Leader{}}, -1), sLead + "holds -1 players; a scenario has 1 to 30"},
        {"huge player count", leadSection({Leader{}}, INT32_MAX), sLead + "holds 2147483647 players; a scenario has 1 to 30"},
        {"fewer records than players", leadSection({Leader{}, Leader{}}, 3), sLead + kCut},
        {"negative free units", leadSection({Leader{}, negativeUnits}), sLead + kNegative},
        {"negative free advances", leadSection({negativeTechs}), sLead + kNegative},
        {"negative advances after skipped units", leadSection({manyUnits}), sLead + kNegative},
        {"record cut short", cutRecord, sLead + kCut},
        {"record longer than the file", longRecord, sLead + kCut},
        {"LEAD header cut short", ByteBuilder().tag("LEAD").raw(ByteBuilder().raw({2, 0})), sLead + kCut},
        {"no GAME record", gameSection(ByteBuilder(), 0), sGame + "holds 0 records instead of one"},
        {"two GAME records", ByteBuilder().tag("GAME").i32(2).record(gamePayload(1, 1, {}, 0)).record(gamePayload(1, 1, {}, 0)),
         sGame + "holds 2 records instead of one"},
        {"negative playable races", gameSection(gamePayload(0, 0, {}, 0, -3)), sGame + kNegative},
        {"GAME header cut short", ByteBuilder().tag("GAME"), sGame + kCut},
        {"GAME record cut short", ByteBuilder().tag("GAME").i32(1).i32(20).i32(0), sGame + kCut},
        {"good GAME, then a bad LEAD", ByteBuilder().raw(good).raw(leadSection({negativeUnits})), sLead + kNegative},
    };
    for (const Case& c : cases)
    {
        write(c.bytes);
        PlayerDataDocument d;
        d.players.ResetPlayers(2, TRUE);
        // These values differ from what the bad files hold, so a partial takeover would show. In
        // "negative free units" the first record is good and the second is not, and still neither
        // may replace a player.
        d.player(1).m_nTreasury = 321;
        setFreeUnits(d.player(1), {{2, 5}});
        GameInfo& game = d.players.GetGameInfo();
        game.m_dwOptions = GAME_VICTORY_CONQUEST;
        setPlayableRaces(game, {4});
        // A copy, because game refers to the document's own record and would change along with it.
        const GameInfo gameBefore = game;

        EXPECT_EQ(load(d.players), SECTIONLOAD_CORRUPT) << c.what;
        EXPECT_EQ(std::string(d.players.LoadError()), c.why) << c.what;
        ASSERT_EQ(d.players.GetPlayers().GetSize(), 2) << c.what;
        EXPECT_EQ(d.player(1).m_nTreasury, 321) << c.what;
        EXPECT_EQ(freeUnits(d.player(1)), (std::vector<std::pair<int, int>>{{2, 5}})) << c.what;
        // In this case a valid GAME section comes before the bad LEAD, so the settings are not
        // required to be unchanged. The players still are.
        if (std::string(c.what).find("good GAME") == std::string::npos)
        {
            EXPECT_EQ(game, gameBefore) << c.what;
        }
        EXPECT_FALSE(d.players.Loaded(kLead)) << c.what;
    }
}

TEST_F(PlayerDataFile, BoundaryCountsAndLargeButHonestListsLoad)
{
    Leader many;
    // The advances alone take 20000 bytes. Nothing but a negative number or missing bytes makes
    // such a count wrong, so a long list that is really there must load.
    for (int i = 0; i < 5000; ++i)
        many.techs.push_back(i);
    // 30 is the highest number of players accepted, and the single player below is the lowest. The
    // long record is the last one, so the 29 before it must have been stepped over exactly.
    std::vector<Leader> thirty(30);
    thirty[29] = many;
    write(ByteBuilder().raw(gameSection(gamePayload(1, 1, {0, 2}, 0))).raw(leadSection(thirty)));
    PlayerDataDocument d;
    EXPECT_EQ(load(d.players), SECTIONLOAD_END);
    ASSERT_EQ(d.players.GetPlayers().GetSize(), 30);
    EXPECT_EQ(d.player(29).getNumFreeTechs(), 5000);
    EXPECT_EQ(playableRaces(d.players.GetGameInfo()), (std::vector<int>{0, 2}));

    write(leadSection({Leader{}}));
    EXPECT_EQ(load(d.players), SECTIONLOAD_END);
    EXPECT_EQ(d.players.GetPlayers().GetSize(), 1);
}
