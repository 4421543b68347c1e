#pragma once
// The rules record of one world size ("WSIZ" section): map width and height, players, the least
// distance between their starts, cities and tech rate, and 24 bytes carried from file to file.
#include <cstdint>
#include <cstdio>

#include "gamedata/recordio.h"

class WorldSize
{
public:
    static constexpr size_t CARRIED_BYTES = 24;

    // The carried bytes start as zero, whichever way the record is made.
    WorldSize()
        : m_dwDataLength(0),
          m_nNumCities(16),
          m_nTechRate(1000),
          m_abyCarried{},
          m_nHeight(100),
          m_nMinStartDistance(1),
          m_nNumPlayers(8),
          m_nWidth(100)
    {
        setName("");
    }

    void setName(const char* pszName);
    const char* getName() const { return m_szName.c_str(); }

    int getNumCities() const { return m_nNumCities; }
    void setNumCities(int n) { m_nNumCities = n; }
    int getTechRate() const { return m_nTechRate; }
    void setTechRate(int n) { m_nTechRate = n; }
    int getHeight() const { return m_nHeight; }
    void setHeight(int n) { m_nHeight = n; }
    int getMinStartDistance() const { return m_nMinStartDistance; }
    void setMinStartDistance(int n) { m_nMinStartDistance = n; }
    int getNumPlayers() const { return m_nNumPlayers; }
    void setNumPlayers(int n) { m_nNumPlayers = n; }
    int getWidth() const { return m_nWidth; }
    void setWidth(int n) { m_nWidth = n; }
    const uint8_t* getCarriedBytes() const { return m_abyCarried; }

    // Nonzero when a write fell short (save) or the stream ended inside the record (load).
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

    uint32_t getDataLength() const { return m_dwDataLength; }

private:
    uint32_t m_dwDataLength;
    int32_t m_nNumCities;
    int32_t m_nTechRate;
    uint8_t m_abyCarried[CARRIED_BYTES];
    TextField<32> m_szName;
    int32_t m_nHeight;
    int32_t m_nMinStartDistance;
    int32_t m_nNumPlayers;
    int32_t m_nWidth;
};
