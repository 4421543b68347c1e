#include "gamedata/scenarioversioninfo.h"

#include "gamedata/check.h"

void ScenarioVersionInfo::init()
{
    m_dwDataLength = 0;
    m_bSecondFlag = FALSE;
    m_dwMajorVersion = SAVED_MAJOR;
    m_dwMinorVersion = SAVED_MINOR;
    setDescription("");
    setTitle("");
}

void ScenarioVersionInfo::setDescription(const char* szDescription)
{
    GD_CHECK(szDescription != NULL);
    m_szDescription.set(szDescription);
}

void ScenarioVersionInfo::setTitle(const char* szTitle)
{
    GD_CHECK(szTitle != NULL);
    m_szTitle.set(szTitle);
}

int ScenarioVersionInfo::save(FILE* pfiFile) const
{
    GD_CHECK(pfiFile != NULL);
    RecordWriter w(pfiFile);
    w.writeBool(m_bFirstFlag);
    w.writeBool(m_bSecondFlag);
    w.writeUint(m_dwMajorVersion);
    w.writeUint(m_dwMinorVersion);
    w.writeText(m_szDescription);
    w.writeText(m_szTitle);
    return w.finish();
}

int ScenarioVersionInfo::load(FILE* pfiFile)
{
    GD_CHECK(pfiFile != NULL);
    RecordReader r(pfiFile, m_dwDataLength);
    r.readBool(m_bFirstFlag);
    // Older writers left the second flag out: with exactly four bytes left they are the major
    // version, so the flag is taken only when more than that remains.
    if (r.remaining() > 4)
        r.readBool(m_bSecondFlag);
    r.readUint(m_dwMajorVersion);
    r.readUint(m_dwMinorVersion);
    r.readText(m_szDescription);
    r.readText(m_szTitle);
    return r.finish();
}
