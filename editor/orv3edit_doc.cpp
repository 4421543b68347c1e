/*
 * Ties the scenario's parts to their document, tracks which of them have changed and passes
 * queries between them.
 */
#include "editor/orv3edit_doc.h"

#include "editor/message_data.h"
#include "editor/sibling_messages.h"

COrv3EditDoc::COrv3EditDoc() : m_pRules(MakeRulesPart())
{
    if (m_pRules)
        m_pRules->SetDocument(this);
    m_World.SetDocument(this);
    m_PlayerData.SetDocument(this);
}

COrv3EditDoc::~COrv3EditDoc() = default;

void COrv3EditDoc::SetModifiedFlag(BYTE bits, BOOL bSet)
{
    if (bSet)
    {
        // A changed world means the scenario has a map; clearing the bit later does not undo this.
        if (bits & CScenarioChunk::CHUNKFLAG_WORLD)
            UseMap(TRUE);
        m_nModifiedBits |= bits;
        CDocument::SetModifiedFlag(TRUE);
    }
    else if (m_nModifiedBits & bits)
    {
        m_nModifiedBits &= ~bits;
        // The document stays modified until the last bit goes: clearing 1 from 3 leaves 2.
        CDocument::SetModifiedFlag(m_nModifiedBits != 0);
    }
}

LRESULT COrv3EditDoc::QuerySiblings(UINT nMessage, LPARAM lParam, CScenarioChunk::EChunkTypes eSender)
{
    // Parts are asked in a fixed order, and the first nonzero answer ends the search, so 0 means
    // that nobody answered.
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

LRESULT COrv3EditDoc::OnQuerySiblings(UINT, LPARAM) { return 0; }

BOOL COrv3EditDoc::Load(const CString&) { return FALSE; }
BOOL COrv3EditDoc::Save(const CString&) { return FALSE; }
