// Rivers drawn from vertex to vertex. A vertex (x + y odd) is the corner of four tiles: the tile
// above, left, right and below it. Each of its four arms runs along the edge two of those tiles
// share, and is stored as that edge's bit on both of them.
#include "editor/world/world.h"

namespace {

enum EVertexTile { ABOVE, LEFT, RIGHT, BELOW, NUM_VERTEX_TILES };

struct VertexTile
{
    int dx, dy;
    uint32_t dwMark;   // river point without arms at this corner
    uint8_t byCross;   // both edges at this corner carry river
    int nOpposite;     // the tile across the vertex
    uint8_t abyEdge[4]; // edge bit carrying arm 1, 2, 4, 8 (0: the arm does not run along it)
};

const VertexTile kTiles[NUM_VERTEX_TILES] = {
    {0, -1, TILE_RIVER_MARK_S, RIVER_S, BELOW, {RIVER_SW, RIVER_SE, 0, 0}},
    {-1, 0, TILE_RIVER_MARK_E, RIVER_E, RIGHT, {RIVER_NE, 0, RIVER_SE, 0}},
    {1, 0, TILE_RIVER_MARK_W, RIVER_W, LEFT, {0, RIVER_NW, 0, RIVER_SW}},
    {0, 1, TILE_RIVER_MARK_N, RIVER_N, ABOVE, {0, 0, RIVER_NW, RIVER_NE}},
};

// The diagonal neighbour vertices: north-west, north-east, south-west, south-east, with the arm
// that points to each and the arm of it that points back.
struct Diagonal
{
    int dx, dy;
    unsigned char byTowards, byBack;
};
const Diagonal kDiagonals[4] = {{-1, -1, 1, 8}, {1, -1, 2, 4}, {-1, 1, 4, 2}, {1, 1, 8, 1}};

struct Around
{
    Tile* pTile[NUM_VERTEX_TILES] = {};
    int x[NUM_VERTEX_TILES] = {};
    int y[NUM_VERTEX_TILES] = {};
};

Around tilesAround(WorldMap& wm, CPoint pt)
{
    Around a;
    for (int p = 0; p < NUM_VERTEX_TILES; ++p)
    {
        int x = int(pt.x) + kTiles[p].dx;
        int y = int(pt.y) + kTiles[p].dy;
        if (wm.isValid() && wm.wrapCoords(x, y))
        {
            a.pTile[p] = wm.getTilePtr(wm.tileIndex(x, y));
            a.x[p] = x;
            a.y[p] = y;
        }
    }
    return a;
}

bool isLand(const Tile* p) { return p != nullptr && !p->isWater(); }

} // namespace

int CWorld::GetRiverAtVertex(CPoint ptVertex)
{
    const Around a = tilesAround(*this, ptVertex);
    int nArms = 0;
    bool bMark = false;
    for (int p = 0; p < NUM_VERTEX_TILES; ++p)
    {
        const Tile* pTile = a.pTile[p];
        if (pTile == nullptr)
            continue;
        for (int k = 0; k < 4; ++k)
            if (kTiles[p].abyEdge[k] != 0 && (pTile->getRiver() & kTiles[p].abyEdge[k]))
                nArms |= 1 << k;
        if (pTile->getMiscBits() & kTiles[p].dwMark)
            bMark = true;
    }
    if (nArms != 0)
        return nArms;
    return bMark ? 0 : -1;
}

void CWorld::AddRiverToVertex(CPoint ptVertex)
{
    unsigned char byArms = 0;
    for (const Diagonal& d : kDiagonals)
    {
        const CPoint ptNext(int(ptVertex.x) + d.dx, int(ptVertex.y) + d.dy);
        const int nNext = GetRiverAtVertex(ptNext);
        if (nNext == -1)
            continue;
        if (!(nNext & d.byBack))
            AddRiverToVertex(d.byBack, ptNext);
        byArms |= d.byTowards;
    }
    AddRiverToVertex(byArms, ptVertex);
}

void CWorld::AddRiverToVertex(unsigned char byArms, CPoint ptVertex)
{
    const Around a = tilesAround(*this, ptVertex);
    for (int p = 0; p < NUM_VERTEX_TILES; ++p)
    {
        Tile* pTile = a.pTile[p];
        if (!isLand(pTile))
            continue;
        if (byArms == 0)
        {
            pTile->setBits(kTiles[p].dwMark);
            continue;
        }
        for (int k = 0; k < 4; ++k)
            if ((byArms & (1 << k)) && kTiles[p].abyEdge[k] != 0)
                pTile->setRiver(kTiles[p].abyEdge[k]);
    }
    for (int p = 0; p < NUM_VERTEX_TILES; ++p)
    {
        const int o = kTiles[p].nOpposite;
        if (isLand(a.pTile[p]) && isLand(a.pTile[o]) && crossingRiver(a.x[p], a.y[p], a.x[o], a.y[o]))
            a.pTile[p]->setRiver(kTiles[p].byCross);
    }
}

void CWorld::RemoveRiverFromVertex(CPoint ptVertex)
{
    unsigned char byArms = 0;
    for (const Diagonal& d : kDiagonals)
    {
        const CPoint ptNext(int(ptVertex.x) + d.dx, int(ptVertex.y) + d.dy);
        const int nNext = GetRiverAtVertex(ptNext);
        if (nNext == -1)
            continue;
        if (nNext & d.byBack)
            RemoveRiverFromVertex(d.byBack, ptNext);
        byArms |= d.byTowards;
    }
    RemoveRiverFromVertex(byArms, ptVertex);
}

void CWorld::RemoveRiverFromVertex(unsigned char byArms, CPoint ptVertex)
{
    const Around a = tilesAround(*this, ptVertex);
    for (int p = 0; p < NUM_VERTEX_TILES; ++p)
    {
        Tile* pTile = a.pTile[p];
        if (pTile == nullptr)
            continue;
        for (int k = 0; k < 4; ++k)
            if ((byArms & (1 << k)) && kTiles[p].abyEdge[k] != 0)
                pTile->clearRiver(kTiles[p].abyEdge[k]);
    }
    for (int p = 0; p < NUM_VERTEX_TILES; ++p)
    {
        const int o = kTiles[p].nOpposite;
        if (a.pTile[p] == nullptr || a.pTile[o] == nullptr)
            continue;
        if (!crossingRiver(a.x[p], a.y[p], a.x[o], a.y[o]))
        {
            if (a.pTile[p]->getRiver() & kTiles[p].byCross)
                a.pTile[p]->clearRiver(kTiles[p].byCross);
            a.pTile[p]->clearBits(kTiles[p].dwMark);
        }
    }
}
