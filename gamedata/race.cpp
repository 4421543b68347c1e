/*
 * Manages one nation's record, including its two variable-length name lists, and moves it to and
 * from a file. Both lists share the template helpers at the top, which allocate, duplicate, write
 * and read them; each list is a pointer, a count and a borrowed mark that must change together.
 * The constructors establish empty lists before anything else runs, because every later resize,
 * copy, move or load first releases what is there. Copying and loading end by forcing some values
 * into the ranges that the setters check, while moving transfers them untouched.
 */
#include "gamedata/race.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "gamedata/check.h"
#include "gamedata/trace.h"

// Lists are owned or absent: nothing can point a record at another record's names, so a borrowed
// mark always comes without a list, reads as empty names and never frees anything.

namespace {

// Replaces a list instead of growing it: the old names are gone even when the count stays the
// same. An owned list gets nNum value-initialised entries; a borrowed one gets only the count,
// with a NULL pointer.
template <class T>
void resizeList(T*& paList, int32_t& nCount, BOOL& bBorrowed, int nNum, bool bOwned)
{
    GD_CHECK(nNum >= 0);
    // The mark still describes the old list here, so it must be read before it is updated below.
    if (!bBorrowed)
        delete[] paList;
    paList = NULL;
    nCount = nNum;
    // A count of 0 leaves the mark as it was. Code that installs a list by hand afterwards has to
    // set the mark itself, as copyFrom does.
    if (nNum == 0)
        return;
    if (bOwned) {
        paList = new (std::nothrow) T[size_t(nNum)]();
        GD_CHECK(paList != NULL);
        bBorrowed = FALSE;
    } else {
        bBorrowed = TRUE;
    }
}

// An owned copy of a list, whatever the source holds.
template <class T>
T* duplicateList(const T* paSrc, int nCount)
{
    // A borrowed source has a count but no list, so a count of 5 with a NULL source yields five
    // empty names, which read the same as the source did.
    if (nCount <= 0)
        return NULL;
    T* paNew = new (std::nothrow) T[size_t(nCount)]();
    GD_CHECK(paNew != NULL);
    if (paSrc != NULL)
        std::copy(paSrc, paSrc + nCount, paNew);
    return paNew;
}

// The count must match the number of fields that follow, so a list without names still writes one
// empty field per counted name. A borrowed count of 3 gives the number 3 and three empty names.
template <class T>
void writeList(RecordWriter& w, const T* paList, int nCount)
{
    w.writeInt(nCount);
    static const T empty;
    for (int i = 0; i < nCount; ++i)
        w.writeText(paList != NULL ? paList[i] : empty);
}

// A counted list of names: the count as a field of its own, then every name as one field. Names
// the record does not hold make an empty list: a list sized from the count alone would let a few
// bytes claim thousands of names, record after record.
template <class T>
void readList(RecordReader& r, T*& paList, int32_t& nCount, BOOL& bBorrowed)
{
    int32_t nNum;
    // If the count cannot be read, the record keeps the list it had.
    if (!r.readCount(nNum, T::width))
        return;
    // The product is taken in 64 bits because it can exceed 32: 200,000,000 names of 24 bytes are
    // 4,800,000,000 bytes.
    const uint64_t nBytes = uint64_t(nNum) * T::width;
    if (!r.fits(nBytes)) {
        AfxTrace("race: %d names are not in the record, the list is left empty\n", int(nNum));
        nNum = 0;
    }
    resizeList(paList, nCount, bBorrowed, nNum, true);
    if (nNum == 0)
        return;
    // All names are read into a buffer first, so a failed read leaves the new entries empty
    // instead of partly filled. Name i starts at i times the width: for 24-byte city names, the
    // third starts at byte 48.
    std::vector<char> names(static_cast<size_t>(nBytes));
    if (r.readBytes(names.data(), names.size()))
        for (int i = 0; i < nNum; ++i)
            std::memcpy(paList[i].bytes, names.data() + size_t(i) * T::width, T::width);
}

// For arrays of fixed size, which have no count in the file. The four 260-byte animation names
// come in as one block of 1040 bytes, and if that read fails all four keep their former text.
template <size_t N>
void readTextBlock(RecordReader& r, TextField<N>* paText, int nCount)
{
    std::vector<char> block(N * size_t(nCount));
    if (r.readBytes(block.data(), block.size()))
        for (int i = 0; i < nCount; ++i)
            std::memcpy(paText[i].bytes, block.data() + N * size_t(i), N);
}

}  // namespace

// The pointers must be NULL and the marks FALSE before the body runs, since resizeList deletes
// whatever an unborrowed pointer holds.
Race::Race()
    : m_bCityNamesBorrowed(FALSE),
      m_bGreatLeadersBorrowed(FALSE),
      m_dwDataLength(0),
      m_paszCityNames(NULL),
      m_paszGreatLeaders(NULL),
      m_eCultureGroup(CULTURE_NONE),
      m_eLeaderGender(GENDER_MALE),
      m_eNounGender(0),
      m_nAggression(0),
      m_nID(0),
      m_nShunnedGovernment(GOVERNMENT_TYPE_NONE),
      m_nFavoriteGovernment(GOVERNMENT_TYPE_NONE),
      m_nNumCityNames(0),
      m_nNumGreatLeaders(0),
      m_nPaletteIDDefault(0),
      m_nPaletteIDUnique(0),
      m_anFreeTechs{TECH_NONE, TECH_NONE, TECH_NONE, TECH_NONE},
      m_dwTraits(0),
      m_dwGovernorSettings(DEFAULT_GOVERNOR_SETTINGS),
      m_dwBuildsNever(0),
      m_dwBuildsOften(0),
      m_eNounPlurality(0)
{
    setNumCityNames(0, true);
    setNumGreatLeaders(0, true);
}

// Resizing to 0 frees the owned lists and leaves a borrowed mark alone.
Race::~Race()
{
    setNumCityNames(0, true);
    setNumGreatLeaders(0, true);
}

// Delegating to the default constructor gives copyFrom valid empty lists to release.
Race::Race(const Race& src) : Race()
{
    copyFrom(src);
}

Race& Race::operator=(const Race& src)
{
    // Self-assignment must be skipped: copyFrom empties this record's lists before it reads the
    // source's counts, which would then already be 0.
    if (this != &src)
        copyFrom(src);
    return *this;
}

// noexcept matters to std::vector, which otherwise copies elements when it grows; a copy would
// duplicate both lists and clamp the aggression.
Race::Race(Race&& src) noexcept : Race()
{
    moveFrom(src);
}

Race& Race::operator=(Race&& src) noexcept
{
    // Moving a record onto itself would delete its lists before taking them over.
    if (this != &src)
        moveFrom(src);
    return *this;
}

void Race::copyFrom(const Race& src)
{
    m_dwDataLength = src.m_dwDataLength;

    // Both duplicates are made before the old lists are released, so the allocation checks come
    // while this record is still intact.
    CityName* paCities = duplicateList(src.m_paszCityNames, src.m_nNumCityNames);
    LeaderName* paLeaders = duplicateList(src.m_paszGreatLeaders, src.m_nNumGreatLeaders);
    setNumCityNames(0, true);
    setNumGreatLeaders(0, true);
    m_paszCityNames = paCities;
    m_nNumCityNames = src.m_nNumCityNames;
    // Needed even after the resize to 0, which does not reset the mark. If it stayed TRUE, the new
    // list would never be freed.
    m_bCityNamesBorrowed = FALSE;
    m_paszGreatLeaders = paLeaders;
    m_nNumGreatLeaders = src.m_nNumGreatLeaders;
    m_bGreatLeadersBorrowed = FALSE;

    m_szLeaderName.set(src.m_szLeaderName.c_str());
    m_szLeaderTitle.set(src.m_szLeaderTitle.c_str());
    m_szLexKey.set(src.m_szLexKey.c_str());
    m_szAdj.set(src.m_szAdj.c_str());
    m_szFormalName.set(src.m_szFormalName.c_str());
    m_szNoun.set(src.m_szNoun.c_str());
    for (int i = 0; i < MAX_ERAS; ++i) {
        m_aszForwardAnim[i].set(src.m_aszForwardAnim[i].c_str());
        m_aszBackwardAnim[i].set(src.m_aszBackwardAnim[i].c_str());
    }

    m_eCultureGroup = src.m_eCultureGroup;
    m_eLeaderGender = src.m_eLeaderGender;
    m_eNounGender = src.m_eNounGender;
    // load and setAggression accept any number, so the limit is applied here: 5 becomes 2 and -7
    // becomes -2.
    m_nAggression = std::clamp<int32_t>(src.m_nAggression, AGGRESSION_MIN, AGGRESSION_MAX);
    m_nID = src.m_nID;
    m_nShunnedGovernment = src.m_nShunnedGovernment;
    m_nFavoriteGovernment = src.m_nFavoriteGovernment;
    m_nPaletteIDDefault = src.m_nPaletteIDDefault;
    m_nPaletteIDUnique = src.m_nPaletteIDUnique;
    std::memcpy(m_anFreeTechs, src.m_anFreeTechs, sizeof m_anFreeTechs);
    m_dwTraits = src.m_dwTraits;
    m_dwGovernorSettings = src.m_dwGovernorSettings;
    m_dwBuildsNever = src.m_dwBuildsNever;
    m_dwBuildsOften = src.m_dwBuildsOften;
    m_eNounPlurality = src.m_eNounPlurality;
    // The source may come from anywhere; the copy always holds what the setters accept.
    clampToSetterRanges();
}

// Takes over the lists without allocating. The source ends with NULL pointers and counts of 0, so
// its destructor cannot free the lists a second time; its texts and numbers stay in place.
void Race::moveFrom(Race& src) noexcept
{
    setNumCityNames(0, true);
    setNumGreatLeaders(0, true);
    m_paszCityNames = std::exchange(src.m_paszCityNames, nullptr);
    m_nNumCityNames = std::exchange(src.m_nNumCityNames, 0);
    m_bCityNamesBorrowed = std::exchange(src.m_bCityNamesBorrowed, FALSE);
    m_paszGreatLeaders = std::exchange(src.m_paszGreatLeaders, nullptr);
    m_nNumGreatLeaders = std::exchange(src.m_nNumGreatLeaders, 0);
    m_bGreatLeadersBorrowed = std::exchange(src.m_bGreatLeadersBorrowed, FALSE);

    m_dwDataLength = src.m_dwDataLength;
    m_szLeaderName = src.m_szLeaderName;
    m_szLeaderTitle = src.m_szLeaderTitle;
    m_szLexKey = src.m_szLexKey;
    m_szAdj = src.m_szAdj;
    m_szFormalName = src.m_szFormalName;
    m_szNoun = src.m_szNoun;
    for (int i = 0; i < MAX_ERAS; ++i) {
        m_aszForwardAnim[i] = src.m_aszForwardAnim[i];
        m_aszBackwardAnim[i] = src.m_aszBackwardAnim[i];
    }
    m_eCultureGroup = src.m_eCultureGroup;
    m_eLeaderGender = src.m_eLeaderGender;
    m_eNounGender = src.m_eNounGender;
    m_nAggression = src.m_nAggression;
    m_nID = src.m_nID;
    m_nShunnedGovernment = src.m_nShunnedGovernment;
    m_nFavoriteGovernment = src.m_nFavoriteGovernment;
    m_nPaletteIDDefault = src.m_nPaletteIDDefault;
    m_nPaletteIDUnique = src.m_nPaletteIDUnique;
    std::memcpy(m_anFreeTechs, src.m_anFreeTechs, sizeof m_anFreeTechs);
    m_dwTraits = src.m_dwTraits;
    m_dwGovernorSettings = src.m_dwGovernorSettings;
    m_dwBuildsNever = src.m_dwBuildsNever;
    m_dwBuildsOften = src.m_dwBuildsOften;
    m_eNounPlurality = src.m_eNounPlurality;
}

// Each line mirrors the GD_CHECK of one setter, so the two must be changed together. Culture group
// 9 becomes 4, the last one, and -3 becomes CULTURE_NONE. Aggression is absent because its setter
// takes any value.
void Race::clampToSetterRanges()
{
    m_eCultureGroup = CultureTypes(std::clamp<int32_t>(m_eCultureGroup, CULTURE_NONE, NUM_CULTURES - 1));
    m_eLeaderGender = Gender(std::clamp<int32_t>(m_eLeaderGender, GENDER_MALE, MAX_GENDER - 1));
    m_nID = std::max<int32_t>(m_nID, 0);
    m_nPaletteIDDefault = std::clamp<int32_t>(m_nPaletteIDDefault, 0, MAX_TEAM_COLORS - 1);
    m_nPaletteIDUnique = std::clamp<int32_t>(m_nPaletteIDUnique, 0, MAX_TEAM_COLORS - 1);
}

void Race::setNumCityNames(int nNum, bool bOwned)
{
    resizeList(m_paszCityNames, m_nNumCityNames, m_bCityNamesBorrowed, nNum, bOwned);
}

void Race::setNumGreatLeaders(int nNum, bool bOwned)
{
    resizeList(m_paszGreatLeaders, m_nNumGreatLeaders, m_bGreatLeadersBorrowed, nNum, bOwned);
}

// The index check alone is not enough: a borrowed list has a count but no entries to write to,
// hence the separate test of the pointer.
void Race::setCityName(int nIndex, const char* pszName)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumCityNames() ));
    GD_CHECK(pszName != NULL);
    GD_CHECK(m_paszCityNames != NULL);
    m_paszCityNames[nIndex].set(pszName);
}

// Names of a borrowed list read as empty text. Do not keep the returned pointer across a resize,
// load or assignment, since these free the entries.
const char* Race::getCityName(int nIndex) const
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumCityNames() ));
    return m_paszCityNames != NULL ? m_paszCityNames[nIndex].c_str() : "";
}

void Race::setGreatLeader(int nIndex, const char* pszName)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumGreatLeaders() ));
    GD_CHECK(pszName != NULL);
    GD_CHECK(m_paszGreatLeaders != NULL);
    m_paszGreatLeaders[nIndex].set(pszName);
}

const char* Race::getGreatLeader(int nIndex) const
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < getNumGreatLeaders() ));
    return m_paszGreatLeaders != NULL ? m_paszGreatLeaders[nIndex].c_str() : "";
}

void Race::setLeaderName(const char* pszName)
{
    GD_CHECK(pszName != NULL);
    m_szLeaderName.set(pszName);
}

void Race::setLeaderTitle(const char* pszTitle)
{
    GD_CHECK(pszTitle != NULL);
    m_szLeaderTitle.set(pszTitle);
}

void Race::setLexKey(const char* pszKey)
{
    GD_CHECK(pszKey != NULL);
    m_szLexKey.set(pszKey);
}

void Race::setAdj(const char* pszAdj)
{
    GD_CHECK(pszAdj != NULL);
    m_szAdj.set(pszAdj);
}

void Race::setFormalName(const char* pszName)
{
    GD_CHECK(pszName != NULL);
    m_szFormalName.set(pszName);
}

void Race::setNoun(const char* pszNoun)
{
    GD_CHECK(pszNoun != NULL);
    m_szNoun.set(pszNoun);
}

// The era is used directly as the array index, so ERA_NONE, which is -1, must be refused.
// ERA_INDUSTRIAL with bForward false goes to m_aszBackwardAnim[2].
void Race::setFilenameLeaderAnim(EraTypes eEra, const char* pszFilename, bool bForward)
{
    GD_CHECK(( eEra > ERA_NONE ) && ( eEra < MAX_ERAS ));
    GD_CHECK(pszFilename != NULL);
    (bForward ? m_aszForwardAnim : m_aszBackwardAnim)[eEra].set(pszFilename);
}

const char* Race::getFilenameLeaderAnim(EraTypes eEra, bool bForward) const
{
    GD_CHECK(( eEra > ERA_NONE ) && ( eEra < MAX_ERAS ));
    return (bForward ? m_aszForwardAnim : m_aszBackwardAnim)[eEra].c_str();
}

// CULTURE_NONE is a legal value here, whereas the leader's gender below has no such "none"
// setting.
void Race::setCultureGroup(CultureTypes eGroup)
{
    GD_CHECK(( eGroup >= CULTURE_NONE ) && ( eGroup < NUM_CULTURES ));
    m_eCultureGroup = eGroup;
}

void Race::setLeaderGender(Gender eGender)
{
    GD_CHECK(( eGender >= 0 ) && ( eGender < MAX_GENDER ));
    m_eLeaderGender = eGender;
}

void Race::setID(int nID)
{
    GD_CHECK(nID >= 0);
    m_nID = nID;
}

void Race::setPaletteIDDefault(int nID)
{
    GD_CHECK(( nID >= 0 ) && ( nID < MAX_TEAM_COLORS ));
    m_nPaletteIDDefault = nID;
}

void Race::setPaletteIDUnique(int nID)
{
    GD_CHECK(( nID >= 0 ) && ( nID < MAX_TEAM_COLORS ));
    m_nPaletteIDUnique = nID;
}

int Race::getFreeTech(int nIndex) const
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < RACE_FREE_TECHS_NUM ));
    return m_anFreeTechs[nIndex];
}

// Only the slot is checked, not the advance number; TECH_NONE empties a slot.
void Race::setFreeTech(int nIndex, int nTech)
{
    GD_CHECK(( nIndex >= 0 ) && ( nIndex < RACE_FREE_TECHS_NUM ));
    m_anFreeTechs[nIndex] = nTech;
}

// The borrowed marks are not stored. A borrowed list goes out as that many empty names and comes
// back from load as an owned list.
int Race::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    writeList(w, m_paszCityNames, m_nNumCityNames);
    writeList(w, m_paszGreatLeaders, m_nNumGreatLeaders);
    w.writeText(m_szLeaderName);
    w.writeText(m_szLeaderTitle);
    w.writeText(m_szLexKey);
    w.writeText(m_szAdj);
    w.writeText(m_szFormalName);
    w.writeText(m_szNoun);
    for (const AnimName& name : m_aszForwardAnim)
        w.writeText(name);
    for (const AnimName& name : m_aszBackwardAnim)
        w.writeText(name);
    w.writeEnum(m_eCultureGroup);
    w.writeEnum(m_eLeaderGender);
    w.writeInt(m_eNounGender);
    w.writeInt(m_nAggression);
    w.writeInt(m_nID);
    w.writeInt(m_nShunnedGovernment);
    w.writeInt(m_nFavoriteGovernment);
    w.writeInt(m_nPaletteIDDefault);
    w.writeInt(m_nPaletteIDUnique);
    w.writeIntArray(m_anFreeTechs, RACE_FREE_TECHS_NUM);
    w.writeUint(m_dwTraits);
    w.writeUint(m_dwGovernorSettings);
    w.writeUint(m_dwBuildsNever);
    w.writeUint(m_dwBuildsOften);
    w.writeInt(m_eNounPlurality);
    return w.finish();
}

// Loading into a record already in use is allowed for: readList releases the old lists as it
// installs the new ones.
int Race::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    readList(r, m_paszCityNames, m_nNumCityNames, m_bCityNamesBorrowed);
    readList(r, m_paszGreatLeaders, m_nNumGreatLeaders, m_bGreatLeadersBorrowed);
    r.readText(m_szLeaderName);
    r.readText(m_szLeaderTitle);
    r.readText(m_szLexKey);
    r.readText(m_szAdj);
    r.readText(m_szFormalName);
    r.readText(m_szNoun);
    // All forward names come before all backward names, matching the two loops in save.
    readTextBlock(r, m_aszForwardAnim, MAX_ERAS);
    readTextBlock(r, m_aszBackwardAnim, MAX_ERAS);
    r.readEnum(m_eCultureGroup);
    r.readEnum(m_eLeaderGender);
    r.readInt(m_eNounGender);
    r.readInt(m_nAggression);
    r.readInt(m_nID);
    r.readInt(m_nShunnedGovernment);
    r.readInt(m_nFavoriteGovernment);
    r.readInt(m_nPaletteIDDefault);
    r.readInt(m_nPaletteIDUnique);
    r.readIntArray(m_anFreeTechs, RACE_FREE_TECHS_NUM);
    r.readUint(m_dwTraits);
    r.readUint(m_dwGovernorSettings);
    r.readUint(m_dwBuildsNever);
    r.readUint(m_dwBuildsOften);
    r.readInt(m_eNounPlurality);
    // Runs whether or not the reads succeeded, so a record cut short also ends with these values
    // in range. The aggression stays as read until the record is copied.
    clampToSetterRanges();
    return r.finish();
}
