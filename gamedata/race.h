#pragma once
// The rules record of one nation ("RACE" section): its names, its leader and the leader's
// animations per era, its city names and great leaders, its culture group, its personality for
// the computer player, its team colours and the advances it starts with. ID 0 is the barbarians.
#include <cstdint>
#include <cstdio>

#include "gamedata/governmenttype.h"  // Gender
#include "gamedata/leaderinfo.h"      // MAX_TEAM_COLORS
#include "gamedata/recordio.h"

constexpr int RACE_FREE_TECHS_NUM = 4;

enum CultureTypes : int32_t
{
    CULTURE_NONE = -1,
    CULTURE_AMERICAN = 0,
    CULTURE_EUROPEAN,
    CULTURE_MEDITERRANEAN,
    CULTURE_MID_EAST,
    CULTURE_ASIAN,
    NUM_CULTURES
};

// The four fixed eras of the leader animations (not the rules' list of eras).
enum EraTypes : int32_t
{
    ERA_NONE = -1,
    ERA_ANCIENT = 0,
    ERA_MIDDLE_AGES,
    ERA_INDUSTRIAL,
    ERA_MODERN,
    MAX_ERAS
};

class Race
{
public:
    static constexpr int AGGRESSION_MIN = -2;
    static constexpr int AGGRESSION_MAX = 2;
    // Manage citizens and manage production.
    static constexpr uint32_t DEFAULT_GOVERNOR_SETTINGS = 0x11;

    Race();
    virtual ~Race();
    // A copy owns its own lists and clamps the aggression to -2..2; moving (as the list does when
    // it grows) takes the lists over and keeps every value as it is.
    Race(const Race& src);
    Race& operator=(const Race& src);
    Race(Race&& src) noexcept;
    Race& operator=(Race&& src) noexcept;

    // nNum empty names, owned (bOwned true), or a borrowed mark with no names (bOwned false).
    void setNumCityNames(int nNum, bool bOwned);
    void setNumGreatLeaders(int nNum, bool bOwned);
    int getNumCityNames() const { return m_nNumCityNames; }
    int getNumGreatLeaders() const { return m_nNumGreatLeaders; }
    bool isCityNamesBorrowed() const { return m_bCityNamesBorrowed != FALSE; }
    bool isGreatLeadersBorrowed() const { return m_bGreatLeadersBorrowed != FALSE; }
    void setCityName(int nIndex, const char* pszName);
    const char* getCityName(int nIndex) const;
    void setGreatLeader(int nIndex, const char* pszName);
    const char* getGreatLeader(int nIndex) const;

    void setLeaderName(const char* pszName);
    const char* getLeaderName() const { return m_szLeaderName.c_str(); }
    void setLeaderTitle(const char* pszTitle);
    const char* getLeaderTitle() const { return m_szLeaderTitle.c_str(); }
    void setLexKey(const char* pszKey);
    const char* getLexKey() const { return m_szLexKey.c_str(); }
    void setAdj(const char* pszAdj);
    const char* getAdj() const { return m_szAdj.c_str(); }
    void setFormalName(const char* pszName);
    const char* getFormalName() const { return m_szFormalName.c_str(); }
    void setNoun(const char* pszNoun);
    const char* getNoun() const { return m_szNoun.c_str(); }
    // bForward true: the forward animation, false: the backward one.
    void setFilenameLeaderAnim(EraTypes eEra, const char* pszFilename, bool bForward);
    const char* getFilenameLeaderAnim(EraTypes eEra, bool bForward) const;

    CultureTypes getCultureGroup() const { return m_eCultureGroup; }
    void setCultureGroup(CultureTypes eGroup);
    Gender getLeaderGender() const { return m_eLeaderGender; }
    void setLeaderGender(Gender eGender);
    int getNounGender() const { return m_eNounGender; }
    void setNounGender(int nGender) { m_eNounGender = nGender; }
    int getAggression() const { return m_nAggression; }
    void setAggression(int n) { m_nAggression = n; }
    int getID() const { return m_nID; }
    void setID(int nID);
    int getShunnedGovernment() const { return m_nShunnedGovernment; }
    void setShunnedGovernment(int n) { m_nShunnedGovernment = n; }
    int getFavoriteGovernment() const { return m_nFavoriteGovernment; }
    void setFavoriteGovernment(int n) { m_nFavoriteGovernment = n; }
    int getPaletteIDDefault() const { return m_nPaletteIDDefault; }
    void setPaletteIDDefault(int nID);
    int getPaletteIDUnique() const { return m_nPaletteIDUnique; }
    void setPaletteIDUnique(int nID);
    int getFreeTech(int nIndex) const;
    void setFreeTech(int nIndex, int nTech);
    uint32_t getTraits() const { return m_dwTraits; }
    void setTraits(uint32_t dw) { m_dwTraits = dw; }
    uint32_t getGovernorSettings() const { return m_dwGovernorSettings; }
    void setGovernorSettings(uint32_t dw) { m_dwGovernorSettings = dw; }
    uint32_t getBuildsNever() const { return m_dwBuildsNever; }
    void setBuildsNever(uint32_t dw) { m_dwBuildsNever = dw; }
    uint32_t getBuildsOften() const { return m_dwBuildsOften; }
    void setBuildsOften(uint32_t dw) { m_dwBuildsOften = dw; }
    int getNounPlurality() const { return m_eNounPlurality; }
    void setNounPlurality(int n) { m_eNounPlurality = n; }

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    // Values a setter would refuse (culture group, gender, ID, colours) are brought into range
    // on load, so a damaged file never stops the program later.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    typedef TextField<24> CityName;
    typedef TextField<32> LeaderName;
    typedef TextField<260> AnimName;

    void copyFrom(const Race& src);
    void moveFrom(Race& src) noexcept;
    void clampToSetterRanges();

    BOOL m_bCityNamesBorrowed;
    BOOL m_bGreatLeadersBorrowed;
    uint32_t m_dwDataLength;
    CityName* m_paszCityNames;
    LeaderName* m_paszGreatLeaders;
    TextField<32> m_szLeaderName;
    TextField<24> m_szLeaderTitle;
    TextField<32> m_szLexKey;
    TextField<40> m_szAdj;
    TextField<40> m_szFormalName;
    TextField<40> m_szNoun;
    AnimName m_aszForwardAnim[MAX_ERAS];
    AnimName m_aszBackwardAnim[MAX_ERAS];
    CultureTypes m_eCultureGroup;
    Gender m_eLeaderGender;
    int32_t m_eNounGender;
    int32_t m_nAggression;
    int32_t m_nID;
    int32_t m_nShunnedGovernment;
    int32_t m_nFavoriteGovernment;
    int32_t m_nNumCityNames;
    int32_t m_nNumGreatLeaders;
    int32_t m_nPaletteIDDefault;
    int32_t m_nPaletteIDUnique;
    int32_t m_anFreeTechs[RACE_FREE_TECHS_NUM];
    uint32_t m_dwTraits;
    uint32_t m_dwGovernorSettings;
    uint32_t m_dwBuildsNever;
    uint32_t m_dwBuildsOften;
    int32_t m_eNounPlurality;
};
