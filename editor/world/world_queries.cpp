// The sibling messages the world answers: its sections' counts and records, the terrain
// improvement entries, and the goods list's changes.
#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/world/world.h"
#include "framework/core/diagnostics.h"

namespace {

// Writes a count through the message's data word.
LRESULT answerCount(CMessageData* pData, int n)
{
    int* pn = pData->GetDataPtr<int>();
    if (!AFX_CHECK(pn != nullptr))
        return 1;
    *pn = n;
    return 1;
}

// The result is 1 even when pv is null, so an asker learns that a record is missing from the
// pointer, not from the return value.
LRESULT answerData(CMessageData* pData, void* pv)
{
    void** ppv = pData->GetDataPtr<void*>();
    if (!AFX_CHECK(ppv != nullptr))
        return 1;
    *ppv = pv;
    return 1;
}

} // namespace

// For counts and records, 1 means the world owns that section and has replied through the message,
// while 0 means the code is not one of its own.
LRESULT CWorld::OnQuerySiblings(UINT nMessage, LPARAM lParam)
{
    CMessageData* pData = reinterpret_cast<CMessageData*>(lParam);
    if (!AFX_CHECK(pData != nullptr))
        return 0;
    const DWORD dwCode = pData->GetFourCC();
    const int nIndex = pData->GetIndex();

    switch (nMessage)
    {
    case SIBMSG_GETCOUNT:
        switch (dwCode)
        {
        case FOURCC_WCHR:
        case FOURCC_WMAP: return answerCount(pData, 1);
        case FOURCC_TILE: return answerCount(pData, numTiles());
        case FOURCC_CONT: return answerCount(pData, getNumConts());
        default: return 0;
        }

    case SIBMSG_GETDATA:
        switch (dwCode)
        {
        case FOURCC_WCHR: return answerData(pData, &getWorldCharacteristics());
        // The pointer travels as a void*, so it is converted to the base class first; a reader
        // casting it back to WorldMap* then gets the right address wherever that base lies within
        // CWorld.
        case FOURCC_WMAP: return answerData(pData, static_cast<WorldMap*>(this));
        case FOURCC_TILE:
            if (!AFX_CHECK(isValid() && nIndex >= 0 && nIndex < numTiles()))
                return answerData(pData, nullptr);
            return answerData(pData, getTilePtr(nIndex));
        case FOURCC_CONT:
            if (!AFX_CHECK(nIndex >= 0 && nIndex < getNumConts()))
                return answerData(pData, nullptr);
            return answerData(pData, &getContinent(nIndex));
        case FOURCC_TIMP:
            if (!AFX_CHECK(nIndex > TERRAFORM_NONE && nIndex < NUM_TERRAFORM))
                return answerData(pData, nullptr);
            return answerData(pData, const_cast<TerrainImp*>(&getTerrainImpInfo(nIndex)));
        default: return 0;
        }

    case SIBMSG_RECORDDELETED:
        if (dwCode == FOURCC_GOOD && nIndex >= 0 && isValid())
        {
            // Goods are stored on tiles by index, so removing one shifts those above it. With good
            // 3 deleted, a tile holding 3 becomes -1, 5 becomes 4, and 2 or -1 stays.
            for (int i = 0; i < numTiles(); ++i)
            {
                Tile* pTile = getTilePtr(i);
                const int g = pTile->getGood();
                if (g == nIndex)
                    pTile->setGood(-1);
                else if (g > nIndex)
                    pTile->setGood(g - 1);
            }
            // This follows the renumbering because it tests each tile's good against the goods
            // count and its terrain, and recounts them; old numbers would be judged as the wrong
            // goods.
            ValidateGoods(TRUE);
        }
        return 0;

    case SIBMSG_VALIDATEGOODS:
        ASSERT(dwCode == FOURCC_GOOD);
        // Here the data word is a plain flag, not a pointer to write through: nonzero also redraws
        // the views.
        ValidateGoods(pData->GetDataParm() != 0);
        return 1;

    default: return 0;
    }
}
