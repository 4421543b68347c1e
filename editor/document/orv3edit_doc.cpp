#include "editor/document/orv3edit_doc.h"

#include "editor/mapview/orv3edit_view.h"
#include "framework/core/diagnostics.h"

namespace {
// Alert and label strings of the document.
constexpr UINT IDS_SAVE_CHANGES = 61699;
}  // namespace

COrv3EditDoc::COrv3EditDoc() : COrv3EditDoc(WithoutView{})
{
    MakeView();
}

COrv3EditDoc::COrv3EditDoc(WithoutView) : m_pRules(MakeRulesPart())
{
    if (m_pRules)
        m_pRules->SetDocument(this);
    m_World.SetDocument(this);
    m_PlayerData.SetDocument(this);
    m_VersionInfo.init();
}

COrv3EditDoc::~COrv3EditDoc()
{
    // The snapshots go before the folder that holds them; the manager's own clean-up then finds
    // nothing left to do.
    RemovePrivateUndoFolder();
    DeleteView();
}

// ---------------------------------------------------------------------------------------------
// set-up

BOOL COrv3EditDoc::OnNewDocument()
{
    // A stroke under way belongs to the scenario open now: it ends before a new one replaces it.
    if (m_pView)
        m_pView->EndStroke();
    m_bSavedBytesCurrent = false;
    if (!CDocument::OnNewDocument())
        return FALSE;
    const BOOL bInitialised = InitDocument();
    if (bInitialised)
    {
        m_VersionInfo.init();
        if (!m_pRules || m_pRules->OnNewDocument())
        {
            if (m_bDefaultRules)
                LoadDefault();
            InitOptions();
            m_PlayerData.OnNewDocument();
            if (m_World.OnNewDocument())
                ResetViews();
        }
    }
    CUndoManager::Init();
    MarkCleanState();
    return bInitialised;
}

BOOL COrv3EditDoc::InitDocument()
{
    if (m_bInitialised)
        return TRUE;
    MakePrivateUndoFolder();
    BOOL bResult = InitRules();
    if (bResult)
        bResult = InitWorld();
    if (bResult)
        bResult = InitPlayerData();
    if (bResult)
    {
        InitViews();
        m_bInitialised = TRUE;
    }
    return bResult;
}

BOOL COrv3EditDoc::InitRules()
{
    if (m_pRules)
        m_pRules->SetDocument(this);
    return TRUE;
}

BOOL COrv3EditDoc::InitWorld()
{
    m_World.SetDocument(this);
    return TRUE;
}

BOOL COrv3EditDoc::InitPlayerData()
{
    m_PlayerData.SetDocument(this);
    // Missing team-colour art is the player data's to report; the scenario is still editable.
    m_PlayerData.Init();
    return TRUE;
}


void COrv3EditDoc::InitOptions()
{
    UseMap(FALSE);
    // A new scenario uses the default rules. When they cannot be read the pages keep their
    // built-in records, which are no rules of the user's to lose.
    if (!m_bDefaultRules)
        RestoreDefaultRules();
    m_bDefaultRules = TRUE;
    UseCustomPlayerData(FALSE);
    ClearModifiedFlags();
    CDocument::SetModifiedFlag(FALSE);
}

// ---------------------------------------------------------------------------------------------
// modified bits

void COrv3EditDoc::SetModifiedFlag(BOOL bModified)
{
    // An edit made with no undo step of its own at the clean depth leaves no way back to clean.
    if (bModified && !m_bRestoring && GetUndoCount() == m_nCleanDepth)
        m_nCleanDepth = -1;
    if (bModified)
        m_bSavedBytesCurrent = false;
    CDocument::SetModifiedFlag(bModified);
}

void COrv3EditDoc::SetModifiedFlag(BYTE bits, BOOL bSet)
{
    if (bSet)
    {
        if (bits & CScenarioChunk::CHUNKFLAG_WORLD)
            UseMap(TRUE);
        m_nModifiedBits |= bits;
        SetModifiedFlag(TRUE);
    }
    else if (m_nModifiedBits & bits)
    {
        m_nModifiedBits &= ~bits;
        SetModifiedFlag(m_nModifiedBits != 0);
    }
}

// ---------------------------------------------------------------------------------------------
// the three choices

BOOL COrv3EditDoc::UseDefaultRules(BOOL bUse)
{
    if (bUse && !m_bDefaultRules && !RestoreDefaultRules())
        return FALSE;
    m_bDefaultRules = bUse;
    return TRUE;
}

BOOL COrv3EditDoc::ToggleDefaultRules()
{
    if (!UseDefaultRules(!m_bDefaultRules))
        return FALSE;
    SetModifiedFlag(CScenarioChunk::CHUNKFLAG_RULES, TRUE);
    SyncViews();
    return TRUE;
}

BOOL COrv3EditDoc::RestoreDefaultRules()
{
    const CString strTitle = m_VersionInfo.getTitle();
    const CString strDescription = m_VersionInfo.getDescription();
    if (!LoadDefault())
        return FALSE;
    SetModifiedFlag(CScenarioChunk::CHUNKFLAG_RULES, TRUE);
    m_World.ValidateGoods(TRUE);
    m_PlayerData.ValidatePlayerData();
    m_VersionInfo.setTitle(strTitle);
    m_VersionInfo.setDescription(strDescription);
    SyncViews();
    return TRUE;
}

void COrv3EditDoc::ClearRules()
{
    if (m_pRules)
        m_pRules->OnNewDocument();
    SetModifiedFlag(CScenarioChunk::CHUNKFLAG_RULES, TRUE);
    m_World.ValidateGoods(TRUE);
    m_PlayerData.OnNewDocument();
    SetModifiedFlag(CScenarioChunk::CHUNKFLAG_PLAYERS, TRUE);
    SyncViews();
}

void COrv3EditDoc::ToggleUseMap()
{
    const BOOL bUse = !HasMap();
    SetModifiedFlag(CScenarioChunk::CHUNKFLAG_WORLD, TRUE);
    UseMap(bUse);
}

void COrv3EditDoc::UseCustomPlayerData(BOOL bUse)
{
    if (bool(bUse) != bool(m_bCustomPlayers))
        ResetPlayerData();
    m_bCustomPlayers = bUse ? TRUE : FALSE;
}

void COrv3EditDoc::ToggleCustomPlayerData()
{
    UseCustomPlayerData(!m_bCustomPlayers);
    SetModifiedFlag(CScenarioChunk::CHUNKFLAG_PLAYERS, TRUE);
}

void COrv3EditDoc::ResetPlayerData()
{
    m_PlayerData.ResetPlayers(m_World.getNumPlayers());
    SetModifiedFlag(CScenarioChunk::CHUNKFLAG_PLAYERS, TRUE);
}

// ---------------------------------------------------------------------------------------------
// sheets and questions

void COrv3EditDoc::ShowRulesProperties(int nPage)
{
    if (m_pRules)
        m_pRules->SetCurrentPage(nPage);
    ShowRulesProperties();
}

void COrv3EditDoc::ShowRulesProperties()
{
    if (!m_pRules)
        return;
    m_pRules->DoModal();
    // The goods or terrain types the map view's brushes name may be gone.
    SyncViews();
}

CSize COrv3EditDoc::GetMapSize() const
{
    return CSize(m_World.getWidth(), m_World.getHeight());
}

BOOL COrv3EditDoc::PromptToSave()
{
    CString strPrompt;
    AfxFormatString1(strPrompt, IDS_SAVE_CHANGES, GetTitle());
    switch (AfxMessageBox(strPrompt, MB_YESNOCANCEL))
    {
    case IDYES:
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}
