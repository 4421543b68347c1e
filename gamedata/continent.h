#pragma once
// One land mass or body of water: its kind and its number of tiles. The host keeps the list.
#include <cstdint>
#include <cstdio>

class Continent
{
public:
    enum ContinentKind : int32_t
    {
        CONT_WATER = 0,
        CONT_LAND = 1
    };

    Continent() { init(0); }
    Continent(const Continent& other) { *this = other; }
    // Copies narrow the kind to land or water (a file may carry any value).
    Continent& operator=(const Continent& other);

    void init(int water);

    ContinentKind getKind() const { return m_eKind; }
    bool isLand() const { return m_eKind != CONT_WATER; }
    int getSize() const { return m_nSize; }
    void setSize(int nSize);

    // The CONT record: kind and size, 8 bytes of payload. load runs init(0) first and keeps the
    // kind as read; the size is kept only when it is not negative.
    int save(FILE* pfiFile) const;
    int load(FILE* pfiFile);

private:
    ContinentKind m_eKind;
    int32_t m_nSize;
};
