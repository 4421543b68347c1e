// The map view redraws only what an edit changed: the part of the view it marks, drawn over the
// picture of before, gives the same pixels as the whole map drawn again, with the sample art
// (mountains and forests standing above their tiles, rivers, coasts, joined roads, polar ice).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editor/mapview/orv3edit_view.h"
#include "editor/world/world_change.h"
#include "gamedata/mapconstants.h"
#include "gamedata/tile.h"
#include "platform/cocoa/nsbitmapimagerep.h"
#include "platform/cocoa/nsgraphicscontext.h"
#include "platform/cocoa/nsview.h"
#include "tests/editor/world/world_test_support.h"
#include "tests/support/alert_script.h"

#ifdef ORV3_SAMPLEDATA_DIR
namespace
{
constexpr int kSize = 16;

class MapRedrawTest : public WorldTest
{
protected:
    ~MapRedrawTest() override
    {
        if (m_pView)
            m_pView->release();
    }

    // A small map of every kind of ground, water, roads and rivers, fixed up as a loaded one is.
    void makeMap(uint32_t flags, int nWidth = kSize)
    {
        world().deleteTiles();
        world().setWidth(nWidth);
        world().setHeight(kSize);
        ASSERT_EQ(world().initWorld(), 0);
        world().setFlags(flags);
        const int land[] = {TERRAIN_GRASSLAND, TERRAIN_PLAINS, TERRAIN_DESERT, TERRAIN_HILLS,
                            TERRAIN_MOUNTAINS, TERRAIN_FOREST, TERRAIN_JUNGLE, TERRAIN_TUNDRA};
        for (int i = 0; i < world().numTiles(); ++i)
        {
            int x = 0, y = 0;
            world().tileCoords(i, x, y);
            const bool bWater = (x / 5 + y / 5) % 3 == 2;
            world().getTilePtr(i)->changeTerrain(bWater ? TERRAIN_OCEAN : land[(x * 7 + y * 3 + x * y) % 8], -1, -1);
            if (!bWater && (x + 2 * y) % 3 == 0)
                world().getTilePtr(i)->setBits(TILE_ROAD, -1, -1);
        }
        world().fixWorld();
        for (const CPoint v : {CPoint(1, 2), CPoint(2, 3), CPoint(3, 4), CPoint(11, 6), CPoint(12, 7)})
            world().AddRiverToVertex(v);

        m_view = std::make_unique<COrv3EditView>();
        m_view->SetArtFolder(CString(ORV3_SAMPLEDATA_DIR));
        m_view->InitView(&world());
        const CSize total = m_view->ComputeScrollSize();
        if (m_pView)
            m_pView->release();
        m_pView = new NSView(NSMakeRect(0, 0, total.cx, total.cy));
        m_view->SetView(m_pView);
        m_nW = total.cx;
        m_nH = total.cy;
    }

    // The view's pixels, rows from the top, as a paint of the part (view coordinates from the
    // top) draws them.
    std::vector<NSPixelRGBA> paint(const CRect& part)
    {
        const NSRect dirty = NSMakeRect(part.left, m_nH - part.bottom, part.Width(), part.Height());
        auto* context = new NSGraphicsContext(m_pView->bounds(), dirty);
        NSBitmapImageRep* picture = nullptr;
        {
            NSGraphicsContextScope scope(context);
            m_view->DrawRect(m_pView, dirty);
            picture = context->render(NSPixelRGBA{0, 0, 0, 255});
        }
        context->release();
        std::vector<NSPixelRGBA> pixels(size_t(m_nW) * size_t(m_nH));
        for (int y = 0; y < m_nH; ++y)
            for (int x = 0; x < m_nW; ++x)
                pixels[size_t(y) * size_t(m_nW) + size_t(x)] = picture->pixelAt(x, y);
        picture->release();
        return pixels;
    }
    CRect whole() const { return CRect(0, 0, m_nW, m_nH); }
    CRect fromTop(const NSRect& r) const
    {
        return CRect(int(r.origin.x), int(m_nH - (r.origin.y + r.size.height)), int(r.origin.x + r.size.width),
                     int(m_nH - r.origin.y));
    }
    // The parts the view marked for the next paint, from the top, and the rectangle round them.
    std::vector<CRect> marked() const
    {
        std::vector<CRect> parts;
        for (const NSRect& r : m_pView->needsDisplayRects())
            parts.push_back(fromTop(r));
        return parts;
    }
    CRect markedBounds() const { return fromTop(m_pView->needsDisplayRect()); }
    static long area(const std::vector<CRect>& parts)
    {
        long n = 0;
        for (const CRect& r : parts)
            n += long(r.Width()) * r.Height();
        return n;
    }
    // The pixels that differ from a full redraw once each marked part, painted on its own as the
    // front paints it, is put over the picture of before.
    int staleAfterRedrawing(const std::vector<CRect>& parts, const std::vector<NSPixelRGBA>& before,
                            const std::vector<NSPixelRGBA>& after)
    {
        std::vector<NSPixelRGBA> onScreen = before;
        for (const CRect& part : parts)
        {
            const std::vector<NSPixelRGBA> redrawn = paint(part);
            for (int y = part.top; y < part.bottom; ++y)
                for (int x = part.left; x < part.right; ++x)
                    onScreen[size_t(y) * size_t(m_nW) + size_t(x)] = redrawn[size_t(y) * size_t(m_nW) + size_t(x)];
        }
        int stale = 0;
        for (size_t i = 0; i < onScreen.size(); ++i)
            stale += onScreen[i] == after[i] ? 0 : 1;
        return stale;
    }

    ScriptedAlerts alerts;
    std::unique_ptr<COrv3EditView> m_view;
    NSView* m_pView = nullptr;
    int m_nW = 0, m_nH = 0;
};

TEST_F(MapRedrawTest, ThePartMarkedByAnEditRedrawsEveryPixelItChanged)
{
    struct Case
    {
        const char* what;
        uint32_t flags;
        std::function<CWorldChange()> edit;
        CSize maxMarked;  // the largest part the edit may mark
    };
    const CSize oneTile(7 * 64, 8 * 32);
    const CSize radius(32 * 64, 32 * 32);
    const Case cases[] = {
        {"a road joining the roads round it", WMAP_WRAP_X,
         [&] { return world().PlaceOverlay(CPoint(11, 7), CPoint(-1, -1), OVERLAY_ROAD); }, oneTile},
        {"a fortress", WMAP_WRAP_X,
         [&] { return world().PlaceOverlay(CPoint(12, 12), CPoint(-1, -1), OVERLAY_FORTRESS); }, oneTile},
        {"a river joined to a river", WMAP_WRAP_X,
         [&] { return world().PlaceOverlay(CPoint(13, 7), CPoint(13, 8), OVERLAY_RIVER); }, radius},
        {"mountains standing over the tiles above", WMAP_WRAP_X,
         [&] { return world().PaintTerrain(CPoint(11, 9), 0, TERRAIN_MOUNTAINS, false); }, radius},
        {"ocean whose coast changes the land round it", WMAP_WRAP_X,
         [&] { return world().PaintTerrain(CPoint(12, 10), 0, TERRAIN_OCEAN, false); }, radius},
        {"a forest over a radius of three", WMAP_WRAP_X,
         [&] { return world().PaintTerrain(CPoint(12, 8), 3, TERRAIN_FOREST, false); }, radius},
        {"the seam's column, shown on both sides", WMAP_WRAP_X,
         [&] { return world().PaintTerrain(CPoint(0, 8), 0, TERRAIN_MOUNTAINS, false); }, radius},
        {"the last column of a map that does not wrap", 0,
         [&] { return world().PaintTerrain(CPoint(kSize - 1, 9), 0, TERRAIN_MOUNTAINS, false); }, radius},
        {"the first column of a map that does not wrap", 0,
         [&] { return world().PlaceOverlay(CPoint(0, 6), CPoint(-1, -1), OVERLAY_FORTRESS); }, oneTile},
        {"the top row under the polar ice", WMAP_POLAR_ICE,
         [&] { return world().PaintTerrain(CPoint(6, 0), 0, TERRAIN_OCEAN, false); }, radius},
        {"the bottom row under the polar ice", WMAP_POLAR_ICE,
         [&] { return world().PaintTerrain(CPoint(7, kSize - 1), 0, TERRAIN_HILLS, false); }, radius},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        makeMap(c.flags);
        const std::vector<NSPixelRGBA> before = paint(whole());
        m_pView->setNeedsDisplay(false);
        const CWorldChange change = c.edit();
        ASSERT_FALSE(change.IsEmpty());
        m_view->RedrawChange(change);
        const std::vector<CRect> parts = marked();
        ASSERT_FALSE(parts.empty());
        EXPECT_EQ(markedBounds(), m_view->GetLastRepaintRect());
        for (const CRect& part : parts)
        {
            EXPECT_LE(part.Width(), c.maxMarked.cx);
            EXPECT_LE(part.Height(), c.maxMarked.cy);
        }

        const std::vector<NSPixelRGBA> after = paint(whole());
        int changed = 0;
        for (size_t i = 0; i < after.size(); ++i)
            changed += before[i] == after[i] ? 0 : 1;
        EXPECT_GT(changed, 0);
        EXPECT_EQ(staleAfterRedrawing(parts, before, after), 0);
    }
    EXPECT_EQ(alerts.count(), 0u);
}

TEST_F(MapRedrawTest, AClearedTileRedrawsItsPartAndAFullRedrawStaysWhole)
{
    makeMap(WMAP_WRAP_X);
    // A river runs through the vertex above the tile (12, 8) from the map's making.
    ASSERT_NE(world().GetRiverAtVertex(CPoint(12, 7)), -1);
    ASSERT_FALSE(world().PlaceOverlay(CPoint(12, 8), CPoint(-1, -1), OVERLAY_FORTRESS).IsEmpty());
    const std::vector<NSPixelRGBA> before = paint(whole());
    m_pView->setNeedsDisplay(false);
    ASSERT_TRUE(m_view->OnClearTile(CPoint(12, 8), CPoint(12, 7)));
    const std::vector<CRect> parts = marked();
    ASSERT_FALSE(parts.empty());
    // Away from the seams: a part of the view, not the whole width.
    EXPECT_LT(markedBounds().Width(), m_nW);
    const std::vector<NSPixelRGBA> after = paint(whole());
    EXPECT_EQ(staleAfterRedrawing(parts, before, after), 0);
    // A later redraw of the whole view marks the whole, whatever part was marked before.
    m_view->SyncWithDocument();
    EXPECT_EQ(marked(), std::vector<CRect>{whole()});
}

// A tile at the seam of a map that wraps is shown at both sides of the view: it repaints a part
// at each side, not the strip between them.
TEST_F(MapRedrawTest, AnEditAtTheSeamRepaintsTwoSmallPartsNotTheStripBetween)
{
    for (const int x : {0, 1, 47})
    {
        SCOPED_TRACE(x);
        makeMap(WMAP_WRAP_X, 48);
        const std::vector<NSPixelRGBA> before = paint(whole());
        m_pView->setNeedsDisplay(false);
        const CWorldChange change = world().PaintTerrain(CPoint(x, 8 + x % 2), 0, TERRAIN_MOUNTAINS, false);
        ASSERT_FALSE(change.IsEmpty());
        m_view->RedrawChange(change);
        const std::vector<CRect> parts = marked();
        ASSERT_EQ(parts.size(), 2u);
        // The rectangle round both spans the view, as the one rectangle of before did.
        EXPECT_GT(markedBounds().Width(), m_nW * 9 / 10);
        EXPECT_LT(area(parts) * 4, long(markedBounds().Width()) * markedBounds().Height());
        EXPECT_EQ(staleAfterRedrawing(parts, before, paint(whole())), 0);
    }
}


// The polar ice stands half a tile left of its position and the bottom rows' ice a row below it:
// a small part painted on its own at the map's top and bottom edges (as the front paints each
// exposed rectangle) has the pixels of the whole map's paint, on a map that wraps and one that
// does not (its positions stand half a tile to the left).
TEST_F(MapRedrawTest, SmallPartsAtTheEdgesPaintThePolarIceAsTheWholeDoes)
{
    for (const uint32_t flags : {uint32_t(0), uint32_t(WMAP_WRAP_X)})
    {
        SCOPED_TRACE(flags);
        makeMap(flags);
        world().setFlags(world().getFlags() | WMAP_POLAR_ICE);
        const std::vector<NSPixelRGBA> all = paint(whole());
        const CRect parts[] = {{0, 29, 40, 31},
                               {0, m_nH - 22, 40, m_nH - 20},
                               {m_nW / 2 - 50, m_nH - 22, m_nW / 2 + 47, m_nH},
                               {m_nW - 40, 0, m_nW, 61},
                               {m_nW - 7, m_nH - 3, m_nW, m_nH}};
        for (const CRect& part : parts)
        {
            const std::vector<NSPixelRGBA> redrawn = paint(part);
            int stale = 0;
            for (int y = part.top; y < part.bottom; ++y)
                for (int x = part.left; x < part.right; ++x)
                {
                    const size_t i = size_t(y) * size_t(m_nW) + size_t(x);
                    stale += redrawn[i] == all[i] ? 0 : 1;
                }
            EXPECT_EQ(stale, 0) << part.left << "," << part.top << " - " << part.right << "," << part.bottom;
        }
    }
}

}  // namespace
#endif
