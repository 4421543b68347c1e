#pragma once
// CPropPageTechs: the advances page ("TECH"). Advances require up to four other advances of
// their own era; the page refuses a prerequisite that is the advance itself, that closes a loop
// or that lies in another era, and when an advance moves to another era it removes it, after a
// question, from the prerequisites of advances outside that era. It owns the 83 icon sheets,
// loaded at the first reset.
#include <array>

#include "editor/mapview/sprite.h"
#include "gamedata/tech.h"
#include "ruleseditor/pages/rules_edit_list_page.h"
#include "ruleseditor/panes/advances/tech_icon_files.h"

class CPropPageTechs : public CRulesEditListPage<Tech>
{
public:
    // The flag bits that a check box owns; a store keeps the others as loaded.
    static constexpr uint32_t FLAG_BITS = 0x7FFFF;

    DWORD GetTag() const override { return FOURCC_TECH; }

    BOOL OnNewDocument() override;

    // The check of advance c's four prerequisite choices (advance indexes, -1 none) for era nEra
    // (-1 none): the first slot that is c itself, leads back to c, or lies in another era is
    // refused with its message (an OK alert).
    bool IsPreqValid(int c, const int anPreqs[TECH_PREQ_NUM], int nEra) const;
    // Whether the stored prerequisites reachable from advance t avoid c. Each advance is visited
    // once, so shared ancestors and loops stored elsewhere cost nothing more; links outside the
    // list end their branch.
    bool IsPreqValid(int t, int c) const;

    // Whether a stored advance outside era nEra requires c (moving c to nEra would cut it).
    BOOL CheckForPreqsWithInvalidEras(int c, int nEra) const;
    // Every such requirement becomes -1.
    void UpdatePreqsBasedOnEra(int c, int nEra);
    // Advance c moves to era nEra (-1 none); when that cuts requirements, question 398 (with the
    // era's name) decides. FALSE when refused (nothing changed).
    BOOL ChangeEra(int c, int nEra, const char* pszEraName);

    static uint32_t StoreFlagBits(uint32_t dwStored, uint32_t dwBoxes)
    {
        return (dwStored & ~FLAG_BITS) | (dwBoxes & FLAG_BITS);
    }

    // Icon sheet n, or null outside 0..82: a number from a file never indexes past the sheets.
    const CSprite* GetIconSheet(int nIcon) const;
    int GetIconLoads() const { return m_nIconLoads; }

    // --- The rules window's pane (advances_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnSelchangeRulesTechsPreq1Combo() { OnPreqCombo(0); }
    void OnSelchangeRulesTechsPreq2Combo() { OnPreqCombo(1); }
    void OnSelchangeRulesTechsPreq3Combo() { OnPreqCombo(2); }
    void OnSelchangeRulesTechsPreq4Combo() { OnPreqCombo(3); }
    void OnSelchangeRulesTechsEraCombo();
    void OnChangeRulesTechsIconEdit();
    // The icon sheet of the shown number in the picture (none for a number without a sheet).
    void UpdateIcon();

    // The pane's steps of the shared select / store / show cycle.
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    BOOL InitComboBoxes();
    void DeriveControlStates() { UpdateIcon(); }

    // Mirrors.
    int m_nEraEntry = 0;
    int m_nCost = 0;
    int m_nIcon = 0;
    int m_nX = 0;
    int m_nY = 0;
    int m_anPreqEntries[TECH_PREQ_NUM] = {};
    int m_anFlags[19] = {};
    CString m_strLexKey;

protected:
    void ResetMirrors() override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    void OnPreqCombo(int nSlot);

    std::array<CSprite, TECH_ICON_COUNT> m_aIcons;
    bool m_bIconsLoaded = false;
    int m_nIconLoads = 0;
};
