#pragma once
// CSelectItemDlg: the brush commands' chooser (window "SelectItem"): a label and one pop-up
// filled from the document's records of a type or from the lines of a string, with extra names
// after them. OK reads the chosen position and its text; a pop-up left without a selection keeps
// the position it opened with.
#include "editor/document/scenario_chunk.h"
#include "framework/core/afx_string.h"
#include "framework/ui/dialog.h"

class COrv3EditDoc;
class CStringArrayEx;
class NSObject;

class CSelectItemDlg : public CDialog
{
public:
    enum { IDD = 177 };
    static constexpr int IDC_ITEM_SELECT = 1691;
    static constexpr int IDC_ITEM_LABEL = 1692;

    CSelectItemDlg();

    // The records of a type, asked of the document as the sender part.
    void InitComboBox(COrv3EditDoc* pDoc, unsigned long dwFourCC, CScenarioChunk::EChunkTypes eSender);
    // The lines of a string-table entry.
    void InitComboBox(UINT nStringID);
    // Names listed after the source's items (not owned; must outlive the dialog's showing).
    void AppendItems(CStringArrayEx* pItems) { m_pExtraItems = pItems; }
    void SetDialogCaption(UINT nStringID);
    void SetLabelText(UINT nStringID);
    // The position selected when the dialog opens; -1 selects nothing.
    void SetInitialIndex(int nIndex) { m_nSelected = nIndex; }

    int GetSelectedItem() const { return m_nSelected; }
    const CString& GetSelectedString() const { return m_strSelected; }
    const CString& GetCaption() const { return m_strCaption; }
    const CString& GetLabel() const { return m_strLabel; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Empties the pop-up and adds each line of the string (see the text form).
    static void LoadComboBoxItems(NSObject* pCombo, UINT nStringID);
    // Each piece of the text that ends with '\n' becomes an entry (a last piece without one is
    // not added); the first entry is selected. An empty text adds nothing.
    static void LoadComboBoxItems(NSObject* pCombo, const CString& strText);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    enum ESource
    {
        SOURCE_RECORDS = 0,
        SOURCE_STRING = 1,
    };

    CString m_strLabel;
    int m_nSelected = -1;
    bool m_bFilled = false;
    COrv3EditDoc* m_pDoc = nullptr;
    CString m_strCaption;
    CString m_strSelected;
    CStringArrayEx* m_pExtraItems = nullptr;
    CScenarioChunk::EChunkTypes m_eSender = CScenarioChunk::MAX_CHUNK_TYPES;
    int m_nSource = SOURCE_RECORDS;
    unsigned long m_dwFourCC;
    UINT m_nStringID = 0;
    int m_nOpenedWith = -1;  // the position the pop-up showed when the dialog opened
};

// Registers the "SelectItem" window and its controller.
void RegisterSelectItemWindow();
