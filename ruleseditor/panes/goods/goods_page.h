#pragma once
// CPropPageGoods: the goods page ("GOOD"): bonus goods, luxury goods and strategic resources.
// Luxury and strategic goods are the tradable ones, which improvements, unit types and worker
// jobs may require; the page tells those pages when a good enters or leaves the tradable set.
// It owns the resource icon sheet, which the map view draws goods with, loaded at the first reset
// and kept for the page's life.
#include "gamedata/good.h"
#include "ruleseditor/pages/rules_edit_list_page.h"
#include "ruleseditor/pages/rules_icon_sheet.h"

class CPropPageGoods : public CRulesEditListPage<Good>
{
public:
    static constexpr const char* ICON_FILE = "Art\\resources.pcx";
    static constexpr int ICON_SIZE = 50;
    static constexpr int ICONS_PER_ROW = 6;

    DWORD GetTag() const override { return FOURCC_GOOD; }

    BOOL OnNewDocument() override;

    // Good i becomes of category eNew. Leaving the tradable set asks first when a record
    // requires the good (FINDRESOURCEUSER, then question 388) and, unless refused, announces
    // SIBMSG_RESOURCEREMOVED; entering it announces SIBMSG_RESOURCEADDED; luxury <-> strategic
    // announces nothing. FALSE when the question was answered No (nothing changed).
    BOOL ChangeCategory(int i, GoodTypes eNew);

    const CSprite& GetIconSheet() const { return m_icons.Sprite(); }
    // Whether icon n is a cell of the loaded sheet: a number from a file outside it shows
    // nothing and indexes nothing.
    bool IsIconInSheet(int nIcon) const;
    // The icon's bound: the sheet's last cell (0 without a sheet).
    int LastIconCell() const;
    // Good i's icon cut out of the sheet into sprIcon; FALSE (sprIcon empty) when it has none.
    BOOL ExtractIcon(int i, CSprite& sprIcon) const;

    // --- The rules window's pane (goods_controls.cpp)
    static constexpr int kNameWidth = 23;
    static constexpr int kMinBonus = -25, kMaxBonus = 25;
    static constexpr int kMaxAppearance = 300, kMaxDisappearance = 10000;
    BOOL StoreRecord(int i);
    BOOL ShowRecord(int i);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL InitComboBoxes();
    // A category cell chosen: the good leaves or enters the tradable set (ChangeCategory), or
    // keeps its category when the question is answered No.
    void OnRulesGoodsCategoryRadio();
    // The icon number typed: the picture follows.
    void OnChangeRulesGoodsIconEdit();
    // The appearance controls enabled for tradable goods only; the icon shown.
    void DeriveControlStates();

    int m_nIcon = 0;
    int m_anBonus[NUM_RESOURCES] = {};
    int m_nPrereqEntry = 0;  // the advance + 1 ("None" first)
    int m_nCategory = GOOD_BONUS;
    int m_nAppearance = 0;
    int m_nDisappearance = 0;
    CString m_strLexKey;

protected:
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;
    void ResetMirrors() override;

private:
    CRulesIconSheet m_icons;
    CSprite m_sprIcon;  // the shown good's icon, cut out of the sheet
};
