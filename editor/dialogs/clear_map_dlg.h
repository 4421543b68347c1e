#pragma once
// CClearMapDlg: the Clear Map command's question (window "ClearMap"): the world size and the
// terrain of the new, empty map. The terrain list is the terrain records followed by the special
// terrain names. A pop-up left without a selection on OK keeps the value it was given.
#include "editor/document/scenario_chunk.h"
#include "framework/ui/dialog.h"

class COrv3EditDoc;
class CStringArrayEx;

class CClearMapDlg : public CDialog
{
public:
    enum { IDD = 178 };
    static constexpr int IDC_WORLD_SIZE = 1694;
    static constexpr int IDC_TERRAIN = 1696;

    CClearMapDlg();

    // The document the lists are asked of (as the sender part), the values preselected and the
    // names listed after the terrain records (not owned; must outlive the showing).
    void InitComboBoxes(COrv3EditDoc* pDoc, int nWorldSize, int nTerrain, CScenarioChunk::EChunkTypes eSender,
                        CStringArrayEx* pExtraTerrains);
    int GetWorldSize() const { return m_nWorldSize; }
    int GetTerrainType() const { return m_nTerrain; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nWorldSize = -1;
    int m_nTerrain = -1;
    COrv3EditDoc* m_pDoc = nullptr;
    CScenarioChunk::EChunkTypes m_eSender = CScenarioChunk::MAX_CHUNK_TYPES;
    CStringArrayEx* m_pExtraTerrains = nullptr;
    int m_nGivenWorldSize = -1;
    int m_nGivenTerrain = -1;
};

// Registers the "ClearMap" window and its controller.
void RegisterClearMapWindow();
