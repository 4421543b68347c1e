#pragma once
// CPropPageUnits: the unit types page ("PRTO"). Unit types refer to an advance, to tradable goods,
// to races (a bit per race index) and to an upgrade target of their own class; they are referred
// to by other unit types' upgrades, by the general settings' unit slots and by the players' free
// units. The page writes and reads its section in its own form (unit_plans.h), owns the unit icon
// sheet, and runs the class-change protocol.
#include "gamedata/proto.h"
#include "ruleseditor/rules_edit_list_page.h"
#include "ruleseditor/rules_icon_sheet.h"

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

protected:
    void ApplyVersionFixUps(const ScenarioVersionInfo& version) override;
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    LRESULT FindUser(CMessageData& data, bool bUpgrade) const;
    void OnRecordDeletedOf(DWORD dwFourCC, int nDeleted);

    CRulesIconSheet m_icons;
    int m_nDroppedCopies = 0;
};
