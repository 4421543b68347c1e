#pragma once
// Small windows and window controllers for the dialog framework's tests. Each window uses the
// outlet names that the control-id table gives its dialog id, so GetDlgItem and the exchange
// calls reach them by control id:
//
//   id 274, "F2Kinds"    one control of every kind (a DialogController, when asked for)
//   id 274, "F2Rules"    a two-page sheet with a pane pop-up and OK only (RulesLikeController)
//   id 286, "F2Tile"     a two-page sheet whose tab view delegate switches pages (TileLikeController)
//   id 168, "F2AddRename" a name dialog with OK and Cancel (DialogController)
//   id 100, "F2About"    OK only (DialogController)
//   id 180, "F2Progress" a progress bar, no buttons (DialogController)
#include <functional>
#include <string>
#include <vector>

#include "framework/bridge/nswindowcontroller_mfc.h"
#include "framework/ui/dialog.h"
#include "framework/ui/property_page.h"
#include "framework/ui/property_sheet.h"

// Control ids of the table used by the tests, with the outlets they name.
enum TestControlId {
    kRiotChanceSpin = 1005,  // rule_RiotChanceSpin (stepper)
    kRiotChance = 1006,      // rule_RiotChance (text field)
    kNoSuchControl = 1007,   // no row
    kMinPop = 1008,          // rule_MinPop (text field, rules page 0)
    kTreasury = 1053,        // rule_Treasury (text field, rules page 1)
    kTreasurySpin = 1054,    // rule_TreasurySpin
    kWidthSpin = 1130,       // wsiz_WidthSpin (stepper)
    kAdvIcon = 1144,         // adv_Icon (image view)
    kAdvDiplomats = 1160,    // adv_Diplomats (check box)
    kCombSelect = 1188,      // comb_Select (pop-up)
    kAvailableTo = 1233,     // unit_AvailableTo (list table)
    kGovtGroupBox = 1281,    // govt_GroupBox (box)
    kCorrMinimal = 1310,     // govt_CorrMinimal cell 0 (radio group) .. 1314 cell 4
    kCorrCommunal = 1311,
    kCorrNuisance = 1314,
    kCityNames = 1609,       // orv_CityNames (text view)
    kAggression = 1646,      // orv_Aggression (slider)
    kCorruptionLabel = 1798, // diff_CorruptionLabel (label)
    kCitzDefault = 11473,    // citzDefault (check box with a mixed state)
    kNewNameEdit = 1523,     // addRename_newNameEdit
    kDocVersion = 1718,      // about_docVersion
    kProgressBar = 1713,     // progress_bar
    kTileTerrain = 1749,     // tile_terrainLabel (tile page 0)
    kTileGood = 1756,        // tile_goodCombo (tile page 0)
    kTileIrrigation = 1759,  // tile_irrigationCheck (tile page 1)
};

enum TestDialogId {
    kAboutDialog = 100,
    kAddRenameDialog = 168,
    kProgressDialog = 180,
    kMinimapDialog = 182,
    kRulesDialog = 274,
    kTileDialog = 286,
};

// Registers the test windows (idempotent).
void RegisterTestWindows();

// A simple dialog's controller, as the editor's are: OnInitDialog calls the dialog's, OK and
// Cancel stop the modal run with 1 and 2, then call the dialog's OnOK / OnCancel.
class DialogController : public MFCWindowController
{
public:
    explicit DialogController(const std::string& nib, bool hasOK = true, bool hasCancel = true);

    void attachToMFC(CWnd* pDialog) override;
    void OnInitDialog() override;
    void OnOK(NSObject* sender) override;
    void OnCancel(NSObject* sender) override;
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    CDialog* Dialog() const { return dynamic_cast<CDialog*>(MFCDialog()); }

    bool m_bHasOK;
    bool m_bHasCancel;
    int m_nAttached = 0;
    int m_nInitDialog = 0;
    std::vector<UINT> m_messages;

protected:
    ~DialogController() override = default;
};

// A sheet whose tab view's will-select notification runs the page switch (scenario and tile
// sheets); it detaches itself (and lets itself go) after OK and Cancel.
class TileLikeController : public NSWindowController_MFC
{
public:
    TileLikeController();

    void attachToMFC(CWnd* pDialog) override;
    void detachFromMFC() override;
    void OnInitDialog() override;
    void updateSpinners() override { ++m_nSpinners; }
    void tabViewWillSelectTabViewItem(NSTabView* pTabView, NSTabViewItem* pItem) override;
    void OnOK(NSObject* sender) override;
    void OnCancel(NSObject* sender) override;
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) override;

    CPropertySheet* Sheet() const { return dynamic_cast<CPropertySheet*>(MFCDialog()); }

    int m_nSpinners = 0;
    int m_nWillSelect = 0;
    int m_nDetached = 0;

protected:
    ~TileLikeController() override = default;
};

// A sheet like the rules window: a pane pop-up, OK only, never detaches; change reports and
// sibling queries reach the sheet.
class RulesLikeController : public NSWindowController_MFC
{
public:
    RulesLikeController();

    void attachToMFC(CWnd* pDialog) override;
    void OnInitDialog() override;
    void updateSpinners() override { ++m_nSpinners; }
    void OnOK(NSObject* sender) override;
    LRESULT OnChanged(WPARAM wParam, LPARAM lParam) override;
    LRESULT QuerySiblings(WPARAM wParam, LPARAM lParam) override;

    CPropertySheet* Sheet() const { return dynamic_cast<CPropertySheet*>(MFCDialog()); }

    int m_nSpinners = 0;
    std::vector<WPARAM> m_changes;

protected:
    ~RulesLikeController() override = default;
};

// A page that counts the framework's calls and exchanges one text field as an int.
class CountingPage : public CPropertyPage
{
public:
    explicit CountingPage(int nControlId) : m_nControlId(nControlId) {}

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;

    int m_nControlId;
    int m_nValue = 0;
    int m_nExchanges = 0;
    int m_nSetActive = 0;
    int m_nKillActive = 0;
    int m_nOK = 0;
    int m_nCancel = 0;
    std::vector<std::string>* m_pLog = nullptr;  // shared call log of a test, when set
};

// Binds the test controllers to their dialog ids for the life of the fixture and releases every
// controller at its end.
class TestControllers
{
public:
    explicit TestControllers(bool bKindsOnRulesId = false);
    ~TestControllers();
};
