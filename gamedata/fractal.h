#pragma once
// The map generator's noise source: a fixed 129 x 65 grid of 8-bit heights made by midpoint
// displacement, optionally cut by rifts steered by a guide field, sampled bilinearly at map
// coordinates and queried for percentiles. The grid is the same size for every map; only the
// sampling scale follows the map.
#include <cstdint>

#include "gamedata/random.h"

class PlasmaFractal
{
public:
    enum
    {
        FRAC_WRAP_X = 0x01,       // column 128 is a copy of column 0
        FRAC_WRAP_Y = 0x02,       // row 64 is a copy of row 0
        FRAC_PERCENT = 0x04,      // getHeight answers 0..99
        FRAC_SEA_BORDER = 0x08,   // rows 0 and 64 held at 0; wins over FRAC_WRAP_Y
        FRAC_SECOND_RIFT = 0x10   // tectonicAction also cuts a rift round column 64
    };

    static constexpr int GRID_COLS = 129;
    static constexpr int GRID_ROWS = 65;

    // A field seeded with 0 would otherwise be seeded from the clock and could never be made
    // again; it takes this seed instead, so every map stays reproducible from its own seed.
    static constexpr uint32_t ZERO_SEED_STAND_IN = 0x2F6B1D35u;

    PlasmaFractal();

    // Builds the field; answers the seed argument unchanged (0 stays 0).
    unsigned long fracInit(int nWidth, int nHeight, int nCoarseness, int nFlags, unsigned long ulSeed,
                           PlasmaFractal* pGuide);
    void tectonicAction(PlasmaFractal* pGuide);

    static int goodX(int x) { return x < 0 ? x + 128 : (x >= 128 ? x - 128 : x); }

    // Height at map coordinates 0 <= x < width, 0 <= y < height.
    unsigned char getHeight(int x, int y) const;
    unsigned char getHeightFromPercent(unsigned char byPercent) const;

    unsigned char getCell(int x, int y) const { return m_abyGrid[x * GRID_ROWS + y]; }
    void setCell(int x, int y, unsigned char by) { m_abyGrid[x * GRID_ROWS + y] = by; }
    int getFlags() const { return m_nFlags; }

private:
    void fixEdges();

    int m_nWidth;
    int m_nHeight;
    int m_nFlags;
    Random_Orv3 m_rand;
    double m_dXScale;
    double m_dYScale;
    unsigned char m_abyGrid[GRID_COLS * GRID_ROWS];
};
