#pragma once
// CPropPageGoods: the goods page ("GOOD"): bonus goods, luxury goods and strategic resources.
// Luxury and strategic goods are the tradable ones, which improvements, unit types and worker
// jobs may require; the page tells those pages when a good enters or leaves the tradable set.
// It owns the resource icon sheet, which the map view draws goods with, loaded at the first reset
// and kept for the page's life.
#include "gamedata/good.h"
#include "ruleseditor/rules_edit_list_page.h"
#include "ruleseditor/rules_icon_sheet.h"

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
    // Good i's icon cut out of the sheet into sprIcon; FALSE (sprIcon empty) when it has none.
    BOOL ExtractIcon(int i, CSprite& sprIcon) const;

protected:
    LRESULT OnPageQuery(UINT nMessage, CMessageData& data) override;

private:
    CRulesIconSheet m_icons;
};
