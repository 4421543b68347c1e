/*
 * Keeps the rows that tie control ids to controller outlets, and the number of controls of each
 * Cocoa class a controller's window should have. A fixed table is checked at compile time; rows
 * registered at run time are kept per controller and merged with it into one list sorted by id.
 * Lookups by id search that merged list, so each registration rebuilds it before returning. The
 * expected figures follow a different rule: a registered set takes the place of the built-in one
 * instead of being added to it.
 */
#include "framework/bridge/control_table.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// A new row has to go in at its place by id, and both the row count asserted below and the figures
// of its controller have to follow. No row here is a radio cell, hence the -1 tags throughout.
constexpr MFCControlTableRow kControlTable[] = {
    {1523, MFCControllerKind::AddRename, "addRename_newNameEdit", -1},
    {1524, MFCControllerKind::AddRename, "addRename_newNameLabel", -1},
    {1691, MFCControllerKind::SelectItem, "item_select", -1},
    {1692, MFCControllerKind::SelectItem, "item_label", -1},
    {1694, MFCControllerKind::ClearMap, "clearMap_worldSize", -1},
    {1696, MFCControllerKind::ClearMap, "clearMap_terrain", -1},
    {1698, MFCControllerKind::WorldSetup, "worldSetup_climate", -1},
    {1700, MFCControllerKind::WorldSetup, "worldSetup_age", -1},
    {1702, MFCControllerKind::WorldSetup, "worldSetup_landForm", -1},
    {1704, MFCControllerKind::WorldSetup, "worldSetup_temperature", -1},
    {1706, MFCControllerKind::WorldSetup, "worldSetup_barbarianActivity", -1},
    {1707, MFCControllerKind::WorldSetup, "worldSetup_seed", -1},
    {1708, MFCControllerKind::WorldSetup, "worldSetup_seedNum", -1},
    {1712, MFCControllerKind::WorldSetup, "worldSetup_worldSize", -1},
    {1713, MFCControllerKind::Progress, "progress_bar", -1},
    {1718, MFCControllerKind::About, "about_docVersion", -1},
    {1719, MFCControllerKind::Options, "options_randomize", -1},
    {1720, MFCControllerKind::Options, "options_default", -1},
    {1721, MFCControllerKind::Scenario, "scen_Title", -1},
    {1722, MFCControllerKind::Scenario, "scen_Description", -1},
    {1723, MFCControllerKind::Scenario, "scen_NumPlayers", -1},
    {1724, MFCControllerKind::Scenario, "scen_NumPlayersSpin", -1},
    {1732, MFCControllerKind::Scenario, "scen_BarbarianActivity", -1},
    {1749, MFCControllerKind::Tile, "tile_terrainLabel", -1},
    {1756, MFCControllerKind::Tile, "tile_goodCombo", -1},
    {1757, MFCControllerKind::Tile, "tile_barbCombo", -1},
    {1758, MFCControllerKind::Tile, "tile_slocCombo", -1},
    {1759, MFCControllerKind::Tile, "tile_irrigationCheck", -1},
    {1760, MFCControllerKind::Tile, "tile_mineCheck", -1},
    {1761, MFCControllerKind::Tile, "tile_roadCheck", -1},
    {1763, MFCControllerKind::Tile, "tile_fortressCheck", -1},
    {1764, MFCControllerKind::Tile, "tile_pollutionCheck", -1},
    {1765, MFCControllerKind::Tile, "tile_goodyCheck", -1},
    {1776, MFCControllerKind::Tile, "tile_railroadCheck", -1},
    {1777, MFCControllerKind::Scenario, "play_OrvDefaults", -1},
    {1778, MFCControllerKind::Scenario, "play_Human", -1},
    {1779, MFCControllerKind::Scenario, "play_Units_table", -1},
    {1780, MFCControllerKind::Scenario, "play_FreeTechs_table", -1},
    {1781, MFCControllerKind::Scenario, "play_playerNum", -1},
    {1782, MFCControllerKind::Scenario, "play_playerNum_Box", -1},
    {1784, MFCControllerKind::Scenario, "play_Treasury", -1},
    {1785, MFCControllerKind::Scenario, "play_TreasurySpin", -1},
    {1788, MFCControllerKind::Scenario, "play_Orvantia_Box", -1},
    {1790, MFCControllerKind::Scenario, "play_TeamColor", -1},
    {1817, MFCControllerKind::About, "about_appVersion", -1},
    {1821, MFCControllerKind::Scenario, "scen_PlayableOrvs", -1},
    {1822, MFCControllerKind::Scenario, "scen_DefaultVictory", -1},
    {1823, MFCControllerKind::Scenario, "scen_DefaultVictory_table", -1},
    {1824, MFCControllerKind::Scenario, "scen_DefaultRules", -1},
    {1825, MFCControllerKind::Scenario, "scen_DefaultRules_table", -1},
    {11056, MFCControllerKind::Scenario, "play_UnitCount", -1},
    {11057, MFCControllerKind::Scenario, "play_UnitCountSpin", -1},
    {11563, MFCControllerKind::Scenario, "play_Government", -1},
    {11565, MFCControllerKind::Scenario, "play_Difficulty", -1},
    {11567, MFCControllerKind::Scenario, "play_Unit", -1},
    {11696, MFCControllerKind::WorldSetup, "worldSetup_oceanCoverage", -1},
    {11792, MFCControllerKind::Scenario, "play_LeaderName", -1},
    {11794, MFCControllerKind::Scenario, "play_Gender", -1},
    {13559, MFCControllerKind::Scenario, "play_Orvantia", -1},
    {13561, MFCControllerKind::Scenario, "play_InitialEra", -1},
};

static_assert(std::size(kControlTable) == 60);
// The binary search in MFC_FindControlRow depends on this order. The test lets equal ids pass, and
// the search would then answer the first of them.
static_assert(std::is_sorted(std::begin(kControlTable), std::end(kControlTable),
                             [](const MFCControlTableRow& a, const MFCControlTableRow& b) { return a.nID < b.nID; }));

// The figures of each controller add up to its number of rows above: 2, 2, 2, 2, 9, 1, 2, 11 and
// 29 make the 60 asserted. MFC_CheckControlRows compares them with the controls the rows really
// name.
constexpr MFCControlKindCount kAbout[] = {{"NSTextField", 2}};
constexpr MFCControlKindCount kAddRename[] = {{"NSTextField", 2}};
constexpr MFCControlKindCount kSelectItem[] = {{"NSPopUpButton", 1}, {"NSTextField", 1}};
constexpr MFCControlKindCount kClearMap[] = {{"NSPopUpButton", 2}};
constexpr MFCControlKindCount kWorldSetup[] = {{"NSPopUpButton", 7}, {"NSButton", 1}, {"NSTextField", 1}};
constexpr MFCControlKindCount kProgress[] = {{"NSProgressIndicator", 1}};
constexpr MFCControlKindCount kOptions[] = {{"NSButton", 2}};
constexpr MFCControlKindCount kTile[] = {{"NSButton", 7}, {"NSPopUpButton", 3}, {"NSTextField", 1}};
// The 29 scenario rows split as 8+6+5+4+3+2+1.
constexpr MFCControlKindCount kScenario[] = {
    {"NSPopUpButton", 8}, {"NSTextField", 6}, {"NSTableViewEx", 5}, {"NSButton", 4},
    {"NSStepper", 3},     {"NSBox", 2},       {"NSMatrix", 1},
};
}  // namespace

namespace
{
// The framework's own rows joined with those the layers above registered, sorted by id.
struct SControlRegistry
{
    // Rows are kept apart by controller so that a repeated registration can replace one
    // controller's rows without touching the others. The map's order also makes the merge
    // independent of the order in which layers register.
    std::map<MFCControllerKind, std::vector<MFCControlTableRow>> registeredRows;
    // An entry here, even an empty one, hides the built-in figures of that controller.
    std::map<MFCControllerKind, std::vector<MFCControlKindCount>> registeredKinds;
    // Starts out as the fixed table, so lookups work before anything is registered.
    std::vector<MFCControlTableRow> joined{std::begin(kControlTable), std::end(kControlTable)};

    // Rebuilds the list from its sources instead of adding to it, which is how replaced rows
    // disappear. The storage may move, so spans and row pointers handed out earlier must not be
    // used afterwards.
    void Join()
    {
        joined.assign(std::begin(kControlTable), std::end(kControlTable));
        for (const auto& [controller, rows] : registeredRows)
            joined.insert(joined.end(), rows.begin(), rows.end());
        // The stable sort keeps a framework row ahead of a registered row with the same id, and
        // the lookup then answers the framework's.
        std::stable_sort(joined.begin(), joined.end(),
                         [](const MFCControlTableRow& a, const MFCControlTableRow& b) { return a.nID < b.nID; });
    }
};

SControlRegistry& Registry()
{
    // Being built on the first call, the registry is ready even for a registration made while
    // other statics are still being initialised.
    static SControlRegistry registry;
    return registry;
}
}  // namespace

// Registered rows are added to any framework rows of the same controller, while the expected
// figures replace the built-in ones, so those figures must count both sets. Two more buttons for
// Tile, for example, need NSButton 9 along with the unchanged 3 and 1. Only the pointers to outlet
// and class names are copied, so the strings must live as long as the registry.
void MFC_RegisterControlRows(MFCControllerKind controller, std::span<const MFCControlTableRow> rows,
                             std::span<const MFCControlKindCount> expected)
{
    SControlRegistry& registry = Registry();
    std::vector<MFCControlTableRow>& own = registry.registeredRows[controller];
    // Clearing first means that an empty span of rows removes what the controller had registered
    // before.
    own.clear();
    for (const MFCControlTableRow& row : rows)
        if (row.controller == controller)
            own.push_back(row);
    registry.registeredKinds[controller].assign(expected.begin(), expected.end());
    registry.Join();
}

std::span<const MFCControlTableRow> MFC_ControlTable()
{
    return Registry().joined;
}

const MFCControlTableRow* MFC_FindControlRow(int nID)
{
    const std::vector<MFCControlTableRow>& rows = Registry().joined;
    // Finds the first row whose id is not below nID, which may be a different id: 1525 stops at
    // 1691 and is answered with nullptr. Past the last id the search gives end, so that is tested
    // before the row is read.
    auto it = std::lower_bound(rows.begin(), rows.end(), nID,
                               [](const MFCControlTableRow& row, int id) { return row.nID < id; });
    return it != rows.end() && it->nID == nID ? &*it : nullptr;
}

std::span<const MFCControlKindCount> MFC_ExpectedControlKinds(MFCControllerKind controller)
{
    const auto& registered = Registry().registeredKinds;
    // Looked up with find because operator[] would create an empty entry, and that would hide the
    // built-in figures.
    if (auto it = registered.find(controller); it != registered.end())
        return it->second;
    switch (controller)
    {
    case MFCControllerKind::About:
        return kAbout;
    case MFCControllerKind::AddRename:
        return kAddRename;
    case MFCControllerKind::SelectItem:
        return kSelectItem;
    case MFCControllerKind::ClearMap:
        return kClearMap;
    case MFCControllerKind::WorldSetup:
        return kWorldSetup;
    case MFCControllerKind::Progress:
        return kProgress;
    case MFCControllerKind::Options:
        return kOptions;
    case MFCControllerKind::Tile:
        return kTile;
    case MFCControllerKind::Scenario:
        return kScenario;
    // Splash and Rules have no built-in figures, so until some are registered they get an empty
    // span, as None and Count do.
    default:
        return {};
    }
}
