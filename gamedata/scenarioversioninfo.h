#pragma once
// The version record ("VER#" section, first in every file): the format version the file was
// written in, the scenario's title and description, and two flags carried from file to file.
// The record does no version logic of its own.
#include <cstdint>
#include <cstdio>

#include "gamedata/recordio.h"

class ScenarioVersionInfo
{
public:
    static constexpr uint32_t SAVED_MAJOR = 3;
    static constexpr uint32_t SAVED_MINOR = 8;

    // init() leaves the first flag alone; a record that never loads one saves it as 0.
    ScenarioVersionInfo() : m_bFirstFlag(FALSE) { init(); }

    // Length counter 0, second flag 0, version 3.08, empty texts; the first flag stays.
    void init();

    void setDescription(const char* szDescription);
    const char* getDescription() const { return m_szDescription.c_str(); }
    void setTitle(const char* szTitle);
    const char* getTitle() const { return m_szTitle.c_str(); }

    uint32_t getMajorVersion() const { return m_dwMajorVersion; }
    uint32_t getMinorVersion() const { return m_dwMinorVersion; }
    void setVersion(uint32_t dwMajor, uint32_t dwMinor)
    {
        m_dwMajorVersion = dwMajor;
        m_dwMinorVersion = dwMinor;
    }
    // major + minor / 100, as the rules pages compare it.
    double getVersion() const { return double(m_dwMajorVersion) + double(m_dwMinorVersion) / 100.0; }

    BOOL_WIN32 getFirstFlag() const { return m_bFirstFlag; }
    BOOL_WIN32 getSecondFlag() const { return m_bSecondFlag; }
    void resetSecondFlag() { m_bSecondFlag = FALSE; }

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    uint32_t m_dwDataLength;
    BOOL_WIN32 m_bFirstFlag;
    BOOL_WIN32 m_bSecondFlag;
    uint32_t m_dwMajorVersion;
    uint32_t m_dwMinorVersion;
    TextField<640> m_szDescription;
    TextField<64> m_szTitle;
};
