// The goods pane's rows of the rules window's tables and of the control-id table, made from its
// fields.
#include <vector>

#include "ruleseditor/panes/goods/goods_fields.h"
#include "ruleseditor/window/rules_page_tables.h"

namespace {
using S = CPropSheetRules;
using namespace GoodsPane;
// The one handler for an ordinary change, bound to the goods page of the sheet. The modified
// action and the typing rows share it, so a pop-up choice and a typed number are reported in the
// same way.
constexpr auto Changed = &RulesReportChange<P, &S::m_pageGoods>;

// The action names are matched as text with those in the pane's layout, colon included, so a name
// changed in one place must be changed in the other. The icon stepper's takeIntValueFrom: has no
// row, since it goes straight to its text field.
constexpr SRulesAction kActions[] = {
    {"OnSelchangeRulesGoodsNameCombo:", S::PAGE_GOODS, true, &RulesChooseName<P, &S::m_pageGoods, kPane>},
    {"OnRulesGoodsRenameButton:", S::PAGE_GOODS, false, &RulesRename<P, &S::m_pageGoods, kPane>},
    {"OnRulesGoodsAddButton:", S::PAGE_GOODS, false, &RulesAdd<P, &S::m_pageGoods, kPane, Good>},
    {"OnRulesGoodsDeleteButton:", S::PAGE_GOODS, false, &RulesDelete<P, &S::m_pageGoods, kPane>},
    RULES_PAGE_ACTION("OnRulesGoodsCategoryRadio:", PAGE_GOODS, m_pageGoods, OnRulesGoodsCategoryRadio, false),
    {"rsrc_OnModified:", S::PAGE_GOODS, false, Changed},
};

// Three control ids share the outlet rsrc_Bonus and differ by cell: 0 bonus, 1 luxury, 2
// strategic. The other controls are not cells of a group and have -1.
constexpr MFCControlTableRow kControlRows[] = {
    {IDC_SELECT, MFCControllerKind::Rules, "rsrc_Select", -1},
    {IDC_RENAME, MFCControllerKind::Rules, "rsrc_Rename", -1},
    {IDC_GROUP, MFCControllerKind::Rules, "rsrc_GroupBox", -1},
    {IDC_CATEGORY, MFCControllerKind::Rules, "rsrc_Bonus", 0},
    {IDC_CATEGORY_LUXURY, MFCControllerKind::Rules, "rsrc_Bonus", 1},
    {IDC_CATEGORY_STRATEGIC, MFCControllerKind::Rules, "rsrc_Bonus", 2},
    {IDC_ICON, MFCControllerKind::Rules, "rsrc_Icon", -1},
    {IDC_ICON_SPIN, MFCControllerKind::Rules, "rsrc_IconSpin", -1},
    {IDC_ICON_BOX, MFCControllerKind::Rules, "rsrc_IconBox", -1},
    {IDC_PREREQ, MFCControllerKind::Rules, "rsrc_Prerequisite", -1},
};
}  // namespace

SRulesPageTables RulesTablesGoods()
{
    static const std::vector<SRulesTextField> typing = [] {
        std::vector<SRulesTextField> rows = RulesFieldTyping<P>(kFields, kTexts, Changed);
        // The icon needs its own typing row because its handler also redraws the picture from the
        // number just typed.
        rows.push_back({"rsrc_Icon", [](S& sheet, NSObject*) { sheet.m_pageGoods.OnChangeRulesGoodsIconEdit(); }});
        return rows;
    }();
    static const std::vector<const char*> steppers = [] {
        std::vector<const char*> fields = RulesNumberFieldSteppers<P>(kFields);
        fields.push_back("rsrc_Icon");
        return fields;
    }();
    return {kActions, typing, {S::PAGE_GOODS, steppers}};
}

void RulesAppendControlRowsGoods(std::vector<MFCControlTableRow>& rows)
{
    rows.insert(rows.end(), std::begin(kControlRows), std::end(kControlRows));
    // The ids of the number and text fields come from their own tables, so they must not be
    // repeated in kControlRows.
    RulesAppendFieldRows<P>(rows, kFields, kTexts);
}
