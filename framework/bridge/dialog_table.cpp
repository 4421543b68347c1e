/*
 * Answers which controller class, window name and global belong to a dialog id, from a constant
 * table that is searched by id or by controller kind.
 */
#include "framework/bridge/dialog_table.h"

#include <algorithm>

namespace
{
constexpr MFCDialogTableRow kDialogTable[] = {
    {100, MFCControllerKind::About, "AboutController", "About", "gAboutController"},
    {168, MFCControllerKind::AddRename, "AddRenameController", "AddRename", "gAddRenameController"},
    {174, MFCControllerKind::Splash, "SplashController", "Splash", "gSplashController"},
    {177, MFCControllerKind::SelectItem, "SelectItemController", "SelectItem", "gSelectItemController"},
    {178, MFCControllerKind::ClearMap, "ClearMapController", "ClearMap", "gClearMapController"},
    {179, MFCControllerKind::WorldSetup, "WorldSetupController", "WorldSetup", "gWorldSetupController"},
    {180, MFCControllerKind::Progress, "ProgressController", "Progress", "gProgressController"},
    {182, MFCControllerKind::None, nullptr, nullptr, nullptr},
    {183, MFCControllerKind::Options, "OptionsController", "AdvancedOptions", "gOptionsController"},
    {274, MFCControllerKind::Rules, "RulesController", "O3EditRules", "gRulesController"},
    {286, MFCControllerKind::Tile, "TileController", "Tile", "gTileController"},
    {287, MFCControllerKind::Scenario, "ScenarioController", "O3EditScenario", "gScenarioController"},
};

// The lookup by id is a binary search and relies on this order.
static_assert(std::is_sorted(std::begin(kDialogTable), std::end(kDialogTable),
                             [](const MFCDialogTableRow& a, const MFCDialogTableRow& b) { return a.nID < b.nID; }));
}  // namespace

std::span<const MFCDialogTableRow> MFC_DialogTable()
{
    return kDialogTable;
}

const MFCDialogTableRow* MFC_FindDialogRow(int nID)
{
    // An id between two rows stops at the next one, so 181 reaches 182 and is answered with
    // nullptr. Id 182 itself does have a row, which lets callers tell a dialog without a
    // controller from an unknown id.
    auto it = std::lower_bound(std::begin(kDialogTable), std::end(kDialogTable), nID,
                               [](const MFCDialogTableRow& row, int id) { return row.nID < id; });
    return it != std::end(kDialogTable) && it->nID == nID ? &*it : nullptr;
}

const MFCDialogTableRow* MFC_FindDialogRow(MFCControllerKind kind)
{
    // Without this test None would match the row of dialog 182.
    if (kind == MFCControllerKind::None)
        return nullptr;
    // The table is ordered by id, not by kind, so this has to be a plain scan; Count matches no
    // row.
    for (const MFCDialogTableRow& row : kDialogTable)
    {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}
