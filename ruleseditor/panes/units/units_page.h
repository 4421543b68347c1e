#pragma once
// CPropPageUnits: the unit types page ("PRTO"). Unit types refer to an advance, to tradable goods,
// to races (a bit per race index) and to an upgrade target of their own class; they are referred
// to by other unit types' upgrades, by the general settings' unit slots and by the players' free
// units. The page writes and reads its section in its own form (unit_plans.h), owns the unit icon
// sheet, and runs the class-change protocol.
#include "editor/mapview/sprite.h"
#include "gamedata/proto.h"
#include "ruleseditor/pages/rules_edit_list_page.h"
#include "ruleseditor/pages/rules_icon_sheet.h"

class CPropPageUnits : public CRulesEditListPage<Proto>
{
public:
    static constexpr const char* ICON_FILE = "Art\\Units\\units_32.pcx";
    static constexpr int ICON_SIZE = 33;
    static constexpr int ICONS_PER_ROW = 14;

    DWORD GetTag() const override { return FOURCC_PRTO; }

    BOOL OnNewDocument() override;
    BOOL Save(CStdioFile& file) override;
    BOOL Load(CStdioFile& file, const ScenarioVersionInfo* pVersion) override;

    // May unit type nCurrent upgrade to nChosen (-1 none)? A chain back to nCurrent is refused
    // with its message (an OK alert). The walk reads the stored upgrades, ends at -1 or at a link
    // outside the list and takes at most as many steps as there are unit types.
    bool IsUpgradeValid(int nCurrent, int nChosen) const;

    // Unit type u moves to class eNew. When another item refers to it (FINDUNITUSER) the user is
    // asked first (question 446); unless refused, SIBMSG_UNITCLASSCHANGED {u, class} tells every
    // part to drop what no longer fits, and the record takes the class, loses an upgrade target
    // of another class and the plans the new class does not allow. FALSE when refused.
    BOOL ChangeClass(int u, TriadType eNew);

    // The races word without race d: the bits above it move down one.
    static uint32_t RemoveRaceBit(uint32_t dwRaces, int d);

    const CSprite& GetIconSheet() const { return m_icons.Sprite(); }
    bool IsIconInSheet(int nIcon) const;
    // Unit type i's icon cut out of the sheet; FALSE (sprIcon empty) when its number is no cell.
    BOOL ExtractIcon(int i, CSprite& sprIcon) const;

    // Copies dropped by the last load because they named no earlier own record.
    int GetDroppedPlanCopies() const { return m_nDroppedCopies; }

    // --- The rules window's pane (units_controls.cpp)
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnSelchangeRulesUnitsUpgradeCombo();
    // A number the plan rules read was typed: the plan boxes are enabled anew.
    void OnPlanNumberEdit();
    void OnChangeRulesUnitsIconEdit();
    void OnSelchangeRulesUnitsAttribList();
    void OnRulesUnitsClassRadio();
    // An order's or action's box was clicked.
    void OnActionCheck();
    // The plan groups by class and each plan box by its rule, over the values the controls show.
    void UpdatePlans();
    // Attack and defence, which an army has none of.
    void UpdateBasedOnAbilities();
    void UpdateIcon();
    // The unit type the controls describe: the shown record with the mirrors' values.
    Proto MirroredUnit() const;

    // The pane's steps of the shared select / store / show cycle.
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    BOOL InitComboBoxes();
    BOOL InitListBoxes();
    void DeriveControlStates();

    // Mirrors.
    int m_nIcon = 0, m_nPrereqEntry = 0, m_nShieldCost = 0, m_nPopCost = 0, m_nUpgradeEntry = 0;
    int m_nMoves = 1, m_nTransport = 0, m_nAttack = 0, m_nDefence = 0, m_nZoneOfControl = 0;
    int m_nBombardStrength = 0, m_nBombardRange = 0, m_nRateOfFire = 0, m_nOpRange = 0, m_nHPBonus = 0;
    int m_anResourceEntries[3] = {};
    int m_anActions[27] = {};
    int m_anAirMissions[5] = {};
    int m_nClass = 0;
    int m_anPlans[18] = {};
    CString m_strLexKey;
    CArray<int, int&> m_anAbilityRows;
    CArray<int, int&> m_anRaceRows;

protected:
    void ResetMirrors() override;
    void ApplyVersionFixUps(const ScenarioVersionInfo& version) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    bool IsShownPage();
    uint32_t SelectedBits(int nListID, const CArray<int, int&>& rows, int nRows, uint32_t dwStored);

    CSprite m_sprIcon;

    LRESULT FindUser(CMessageData& data, bool bUpgrade) const;
    void OnRecordDeletedOf(DWORD dwFourCC, int nDeleted);

    CRulesIconSheet m_icons;
    int m_nDroppedCopies = 0;
};
