// Sibling queries: the routing of a part's message to the other parts, and the document's own
// answers (the version record).
#include "editor/document/message_data.h"
#include "editor/document/orv3edit_doc.h"
#include "editor/document/sibling_messages.h"

LRESULT COrv3EditDoc::QuerySiblings(UINT nMessage, LPARAM lParam, CScenarioChunk::EChunkTypes eSender)
{
    LRESULT answer = 0;
    if (eSender != CScenarioChunk::CHUNK_RULES && m_pRules)
        answer = m_pRules->OnQuerySiblings(nMessage, lParam);
    if (!answer && eSender != CScenarioChunk::CHUNK_WORLD)
        answer = m_World.OnQuerySiblings(nMessage, lParam);
    if (!answer && eSender != CScenarioChunk::CHUNK_PLAYERS)
        answer = m_PlayerData.OnQuerySiblings(nMessage, lParam);
    if (!answer && eSender != CScenarioChunk::CHUNK_VERSION)
        answer = OnQuerySiblings(nMessage, lParam);
    return answer;
}

LRESULT COrv3EditDoc::OnQuerySiblings(UINT nMessage, LPARAM lParam)
{
    // A block or an answer buffer that is missing gets no answer: the sender finds its preset.
    const CMessageData* pData = reinterpret_cast<const CMessageData*>(lParam);
    if (pData == nullptr || pData->GetFourCC() != FOURCC_VERS)
        return 0;
    switch (nMessage)
    {
    case SIBMSG_GETCOUNT:
        if (int* pnCount = pData->GetDataPtr<int>())
        {
            *pnCount = 1;
            return 1;
        }
        return 0;
    case SIBMSG_GETDATA:
        if (void** ppData = pData->GetDataPtr<void*>())
        {
            *ppData = &m_VersionInfo;
            return 1;
        }
        return 0;
    default:
        return 0;
    }
}
