#pragma once
// A document with a fake rules part for the world's tests, and small helpers to shape its map.
#include <gtest/gtest.h>

#include <memory>

#include "editor/document/orv3edit_doc.h"
#include "editor/world/world.h"
#include "tests/editor/document/fake_rules_part.h"

// The document with a way to mark its players as customised.
class CWorldTestDoc : public COrv3EditDoc
{
public:
    void SetCustomPlayers(BOOL b) { m_bCustomPlayers = b; }
};

class WorldTest : public ::testing::Test
{
protected:
    WorldTest() : m_pDoc(std::make_unique<CWorldTestDoc>()) { rules().useRecordLists(); }

    CWorldTestDoc& doc() { return *m_pDoc; }
    CWorld& world() { return m_pDoc->GetWorld(); }
    FakeRulesPart& rules() { return FakeRulesPart::of(*m_pDoc); }

    // A new all-ocean map of world size nSize (the fake's sizes: 0 is 40 x 40).
    void newMap(int nSize = 0)
    {
        world().getWorldCharacteristics().setWorldSize(nSize);
        ASSERT_TRUE(world().OnNewDocument());
    }
    Tile* tile(int x, int y) { return world().getTilePtr((unsigned short)x, (unsigned short)y); }
    // Sets the terrain without reporting it (no fix-ups, no onChangeTerrain).
    void paint(int x, int y, int eTerrain) { tile(x, y)->changeTerrain(eTerrain, -1, -1); }
    void paintAll(int eTerrain)
    {
        for (int i = 0; i < world().numTiles(); ++i)
            world().getTilePtr(i)->changeTerrain(eTerrain, -1, -1);
    }

private:
    FakeRulesScope m_scope;
    std::unique_ptr<CWorldTestDoc> m_pDoc;
};
