/*
 * Checks the two lookup tables of the bridge: the fixed one from dialog id to controller, and the
 * one from control id to outlet, which other layers extend at run time. Both must stay sorted by
 * id. Registering is done per controller and replaces that controller's earlier rows and figures,
 * which the second test also uses to put the table back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "framework/bridge/control_table.h"
#include "framework/bridge/dialog_table.h"
#include "framework/bridge/resource.h"

TEST(ResourceTablesTest, DialogTableHoldsTwelveSortedRows)
{
    auto rows = MFC_DialogTable();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.nID < b.nID; }));
    std::set<MFCControllerKind> kinds;
    for (const MFCDialogTableRow& row : rows)
    {
        if (row.kind == MFCControllerKind::None)
            continue;
        // A failed insert would mean that two dialogs share a controller kind.
        EXPECT_TRUE(kinds.insert(row.kind).second);
        // Compares addresses, so both functions must give access to the same table and not to
        // copies.
        EXPECT_EQ(MFC_FindDialogRow(row.kind), &row);
        EXPECT_EQ(std::string("g") + row.controllerClass, row.globalName);
    }
    // Twelve rows less one without a controller, id 182. That row is found by its number, but not
    // by the kind None.
    EXPECT_EQ(kinds.size(), 11u);
    EXPECT_STREQ(MFC_FindDialogRow(183)->nibName, "AdvancedOptions");
    EXPECT_STREQ(MFC_FindDialogRow(274)->controllerClass, "RulesController");
    EXPECT_EQ(MFC_FindDialogRow(182)->kind, MFCControllerKind::None);
    EXPECT_EQ(MFC_FindDialogRow(182)->controllerClass, nullptr);
    EXPECT_EQ(MFC_FindDialogRow(181), nullptr);
    EXPECT_EQ(MFC_FindDialogRow(MFCControllerKind::None), nullptr);
}

TEST(ResourceTablesTest, ALayerAboveRegistersItsControllersRowsAndFigures)
{
    // The framework's own rows; the rules editor brings the rules controller's (its tests check them).
    const size_t nOwn = MFC_ControlTable().size();
    // Out of order on purpose, and the first row belongs to another controller. Only the two
    // Splash rows may be taken, hence the size of nOwn + 2 below.
    const MFCControlTableRow rows[] = {
        {90001, MFCControllerKind::Options, "ignored: another controller's row", -1},
        {90003, MFCControllerKind::Splash, "late", -1},
        {90002, MFCControllerKind::Splash, "early", -1},
    };
    const MFCControlKindCount kinds[] = {{"NSButton", 2}};
    MFC_RegisterControlRows(MFCControllerKind::Splash, rows, kinds);
    EXPECT_EQ(MFC_ControlTable().size(), nOwn + 2);
    EXPECT_EQ(MFC_FindControlRow(90001), nullptr);
    ASSERT_NE(MFC_FindControlRow(90002), nullptr);
    EXPECT_STREQ(MFC_FindControlRow(90002)->outlet, "early");
    EXPECT_EQ(MFC_ControlTable().back().nID, 90003);  // still sorted by id
    ASSERT_EQ(MFC_ExpectedControlKinds(MFCControllerKind::Splash).size(), 1u);
    EXPECT_EQ(MFC_ExpectedControlKinds(MFCControllerKind::Splash)[0].count, 2);
    // Again replaces them.
    MFC_RegisterControlRows(MFCControllerKind::Splash, std::span(rows).first(1), {});
    // The one row passed this time is the Options row, which is ignored, so Splash is left with no
    // rows and the table is back at its first size.
    EXPECT_EQ(MFC_ControlTable().size(), nOwn);
    EXPECT_TRUE(MFC_ExpectedControlKinds(MFCControllerKind::Splash).empty());
    EXPECT_TRUE(std::is_sorted(MFC_ControlTable().begin(), MFC_ControlTable().end(),
                               [](auto& a, auto& b) { return a.nID < b.nID; }));
}
