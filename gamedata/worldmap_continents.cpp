// Numbering and sorting the land masses and bodies of water.
#include <utility>
#include <vector>

#include "gamedata/check.h"
#include "gamedata/radius.h"
#include "gamedata/worldmap.h"

// Flood fills the map tile by tile into connected bodies of land or water, giving each tile the
// number of its body and each body a record of kind and size. The records are then sorted and both
// list and tiles renumbered, so a tile's number stays a valid index into the continent list. A
// tile number of -1 means not yet reached, which is why all tiles are reset before the fill. The
// two query methods at the end read the finished list.
void WorldMap::findContinents()
{
    GD_CHECK(isValid());
    const int nTiles = numTiles();
    // A tile is numbered before it is queued, so it enters at most once per run and nTiles slots
    // suffice without wrapping.
    std::vector<uint16_t> queue(static_cast<size_t>(nTiles));
    initContinents();

    for (int i = 0; i < nTiles; ++i)
        m_ppvTiles[i]->setCont(-1);

    for (int start = 0; start < nTiles; ++start)
    {
        Tile* pStart = m_ppvTiles[start];
        if (pStart->getCont() != -1)
            continue;
        const bool bWater = pStart->isWater();
        const int k = getNumConts();
        int nSize = 1;
        pStart->setCont(int16_t(k));
        size_t head = 0, tail = 0;
        queue[tail++] = uint16_t(start);

        // Water joins across edges only (4 neighbours); land also across corners (8).
        const int nNeighbours = bWater ? 4 : 8;
        while (head < tail)
        {
            int x, y;
            tileCoords(queue[head++], x, y);
            for (int d = 0; d < nNeighbours; ++d)
            {
                int nx = x + (bWater ? cardX[d] : radius_x[d + 1]);
                int ny = y + (bWater ? cardY[d] : radius_y[d + 1]);
                if (!wrapCoords(nx, ny))
                    continue;
                const int n = tileIndex(nx, ny);
                Tile* pTile = m_ppvTiles[n];
                // A neighbour of the same kind holds either -1 or k: had an earlier fill reached
                // it, that fill would have taken this tile too.
                if (pTile->isWater() != bWater || pTile->getCont() == k)
                    continue;
                pTile->setCont(int16_t(k));
                queue[tail++] = uint16_t(n);
                ++nSize;
            }
        }

        Continent cont;
        cont.init(bWater ? 1 : 0);
        cont.setSize(nSize);
        addContinent(cont);
    }

    sortContinents();
}

// Negative means a goes first: higher kind wins, then larger size. Within one kind, sizes 50 and
// 20 give -1.
int WorldMap::compareContinentsDescending(WorldMap* pwm, int a, int b)
{
    GD_CHECK(pwm != NULL);
    const Continent& A = pwm->getContinent(a);
    const Continent& B = pwm->getContinent(b);
    if (A.getKind() > B.getKind() || (A.getKind() == B.getKind() && A.getSize() > B.getSize()))
        return -1;
    if (B.getKind() > A.getKind() || (A.getKind() == B.getKind() && B.getSize() > A.getSize()))
        return 1;
    return 0;
}

void WorldMap::sortContinents()
{
    GD_CHECK(isValid());
    const int n = getNumConts();
    if (n <= 0)
        return;
    // Only indices are sorted; the records stay put until reorderContinents, so the comparisons
    // keep reading the old numbering.
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;

    // This exact heap sort (not the C library's sort): continents of equal kind and size keep
    // the order it leaves, and continent numbers steer the generator.
    // Counted from 1, as the procedure is written; a(1) is order[0].
    auto a = [&order](int i) -> int& { return order[size_t(i - 1)]; };
    auto cmp = [this](int p, int q) { return compareContinentsDescending(this, p, q); };
    auto sift = [&](int i, int r) {
        while (2 * i <= r)
        {
            int j = 2 * i;
            // The test j < r keeps a(j + 1) inside the heap when the last parent has one child.
            if (j < r && cmp(a(j), a(j + 1)) < 0)
                ++j;
            if (cmp(a(i), a(j)) >= 0)
                break;
            std::swap(a(i), a(j));
            i = j;
        }
    };
    // With n == 1 the loop would step r to 0, miss its exit at 1 and read outside order.
    if (n >= 2)
    {
        int l = n / 2 + 1;
        int r = n;
        for (;;)
        {
            if (l > 1)
            {
                --l;
                sift(l, r);
            }
            else
            {
                std::swap(a(1), a(r));
                --r;
                if (r == 1)
                    break;
                sift(1, r);
            }
        }
    }

    reorderContinents(order.data());

    std::vector<int> newNumber(static_cast<size_t>(n));
    // Inverts the permutation: order {2, 0, 1} lists old numbers by new place and gives newNumber
    // {1, 2, 0}.
    for (int i = 0; i < n; ++i)
        newNumber[size_t(order[size_t(i)])] = i;
    for (int t = 0; t < numTiles(); ++t)
    {
        Tile* pTile = m_ppvTiles[t];
        const int c = pTile->getCont();
        if (c >= 0 && c < n)
            pTile->setCont(int16_t(newNumber[size_t(c)]));
    }
}

int WorldMap::continentSize(int nCont)
{
    // Covers the -1 of an unnumbered tile as well.
    if (nCont < 0 || nCont >= getNumConts())
        return 0;
    return getContinent(nCont).getSize();
}

bool WorldMap::isLandContinent(int nCont)
{
    if (nCont < 0 || nCont >= getNumConts())
        return false;
    return getContinent(nCont).isLand();
}
