/*
 * Runs the Generate Map settings dialog: it copies a world's generation settings into pop-ups and
 * a seed field, and writes the choices back to the world on OK. InitWorldBuilder has to supply the
 * world before the dialog opens, since both filling the pop-ups and OK give up without one. While
 * the window is up, the dialog's members hold the choices, and UpdateData moves them to or from
 * the controls all at once. The controller passes the seed box's action and OK to the dialog, and
 * ends the modal run only after an accepted OK. The seed is not stored into the world here; it is
 * offered through UsingSeed and GetSeed.
 */
#include "editor/dialogs/world_setup_dlg.h"

#include <cctype>
#include <cstdint>

#include "editor/dialogs/select_item_dlg.h"
#include "editor/document/message_data.h"
#include "editor/document/sibling_messages.h"
#include "editor/world/world.h"
#include "framework/bridge/resource.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/combo_box.h"
#include "framework/ui/ddx.h"
#include "gamedata/worldcharacteristics.h"
#include "gamedata/worldmap.h"
#include "platform/cocoa/nsapplication.h"
#include "platform/cocoa/window_description.h"

namespace
{
// Each id tells LoadComboBoxItems which entries to put in one pop-up. An entry's position is
// stored as the setting's value (less one for barbarians), so reordering a list changes what a
// choice means.
constexpr UINT kIdsOceanCoverages = 11042;
constexpr UINT kIdsClimates = 11043;
constexpr UINT kIdsAges = 11044;
constexpr UINT kIdsLandForms = 11045;
constexpr UINT kIdsTemperatures = 11046;
constexpr UINT kIdsBarbarianActivities = 11047;

// The upper limit named here is the UINT32_MAX that ParseSeed enforces; the two change together.
constexpr const char* kBadSeed = "Please enter the seed as a whole number from 0 to 4294967295.";

// The pop-up's entries count; 0 without the control.
int EntryCount(CWnd& dialog, int nID)
{
    CComboBox box;
    box.Attach(dialog.GetDlgItem(nID)->GetSafeHwnd());
    const int n = box.GetAttachedControl() != nullptr ? box.GetCount() : 0;
    box.Detach();
    return n;
}

// Selects the value's entry and answers it; a value outside the entries leaves the pop-up
// without a selection and answers -1.
int SelectInList(CWnd& dialog, int nID, int nValue)
{
    // The range check comes first, so a list of 4 entries accepts 0 to 3, while a 4 or a negative
    // value becomes -1, which clears the selection.
    const int nSelect = nValue >= 0 && nValue < EntryCount(dialog, nID) ? nValue : -1;
    CComboBox box;
    box.Attach(dialog.GetDlgItem(nID)->GetSafeHwnd());
    box.SetCurSel(nSelect);
    // The wrapper is only borrowed for the call: detaching leaves its destructor no control to act
    // on.
    box.Detach();
    return nSelect;
}
}  // namespace

CWorldSetupDlg::CWorldSetupDlg() : CDialog(IDD) {}

void CWorldSetupDlg::InitWorldBuilder(CWorld* pWorld)
{
    // A null world is reported and leaves the earlier pointer in place.
    if (AFX_CHECK(pWorld != nullptr))
        m_pWorld = pWorld;
}

void CWorldSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_WORLD_SIZE, m_nWorldSize);
    DDX_CBIndex(pDX, IDC_OCEAN_COVERAGE, m_nOceanCoverage);
    DDX_CBIndex(pDX, IDC_CLIMATE, m_nClimate);
    DDX_CBIndex(pDX, IDC_AGE, m_nAge);
    DDX_CBIndex(pDX, IDC_LAND_FORM, m_nLandForm);
    DDX_CBIndex(pDX, IDC_TEMPERATURE, m_nTemperature);
    DDX_CBIndex(pDX, IDC_BARBARIAN_ACTIVITY, m_nBarbarianActivity);
    DDX_Check(pDX, IDC_USE_SEED, m_bUseSeed);
    // The seed travels as text: OnOK parses it, so that a text that is no number is refused
    // instead of read as some number.
    if (!pDX->m_bSaveAndValidate)
        m_strSeed.Format("%lu", m_nSeed);
    // Outward, the text has just been formatted from m_nSeed; inward, only m_strSeed changes, and
    // m_nSeed keeps its value until OnOK has parsed the text.
    DDX_Text(pDX, IDC_SEED, m_strSeed);
}

BOOL CWorldSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // This step sets each pop-up and its member together, so the full exchanges in the next two
    // steps carry matching values in either direction.
    InitComboBoxes();
    InitCheckBoxes();
    InitEditBoxes();
    return TRUE;
}

void CWorldSetupDlg::InitComboBoxes()
{
    if (!AFX_CHECK(m_pWorld != nullptr))
        return;
    const WorldCharacteristics& wc = m_pWorld->getWorldCharacteristics();

    CComboBox box;
    box.Attach(GetDlgItem(IDC_WORLD_SIZE)->GetSafeHwnd());
    box.ResetContent();
    CMessageData data;
    // The size names come from another part of the scenario, which fills the list through the
    // pointer in this block. Both box and data live on this stack, and box must stay attached
    // until the query returns.
    data.SetData(FOURCC_WSIZ, &box);
    m_pWorld->QuerySiblings(SIBMSG_FILLCOMBO, reinterpret_cast<LPARAM>(&data));
    // Detached before SelectInList attaches a wrapper of its own to the same control.
    box.Detach();
    m_nWorldSize = SelectInList(*this, IDC_WORLD_SIZE, wc.getWorldSize());

    // rValue refers to the dialog's member, so the loop below stores each selected index straight
    // into it.
    const struct
    {
        int nID;
        UINT nIDS;
        int& rValue;
        int nWorldValue;
    } lists[] = {
        {IDC_OCEAN_COVERAGE, kIdsOceanCoverages, m_nOceanCoverage, wc.getSavedOceanCoverage()},
        {IDC_CLIMATE, kIdsClimates, m_nClimate, wc.getSavedAridity()},
        {IDC_AGE, kIdsAges, m_nAge, wc.getSavedWorldAge()},
        {IDC_LAND_FORM, kIdsLandForms, m_nLandForm, wc.getSavedLandmass()},
        {IDC_TEMPERATURE, kIdsTemperatures, m_nTemperature, wc.getSavedTemperature()},
        // The list starts with "No Barbarians" for the value -1.
        {IDC_BARBARIAN_ACTIVITY, kIdsBarbarianActivities, m_nBarbarianActivity, wc.getSavedBarbarianActivity() + 1},
    };
    for (const auto& list : lists)
    {
        CSelectItemDlg::LoadComboBoxItems(GetDlgItem(list.nID)->GetSafeHwnd(), list.nIDS);
        // Selecting has to follow loading: SelectInList checks the value against the entry count,
        // and an empty list would always give -1.
        list.rValue = SelectInList(*this, list.nID, list.nWorldValue);
    }
}

void CWorldSetupDlg::InitCheckBoxes()
{
    m_bUseSeed = FALSE;
    // Running the box's own handler makes the seed field open enabled or disabled in step with the
    // box.
    OnWorldSetupSeedCheck();
}

void CWorldSetupDlg::InitEditBoxes()
{
    if (!AFX_CHECK(m_pWorld != nullptr))
        return;
    // The world's present seed is shown even while the box is unchecked, as a starting point for
    // editing.
    m_nSeed = m_pWorld->getSeed();
    UpdateData(FALSE);
}

void CWorldSetupDlg::OnWorldSetupSeedCheck()
{
    // The box's new state must be read before it is used below. The seed text comes along
    // unparsed, so a half-typed seed raises no message here.
    UpdateData(TRUE);
    GetDlgItem(IDC_SEED)->EnableWindow(m_bUseSeed != FALSE);
}

// nSeed is written only on success. For example, " 42 " gives 42, while "", "-1", "+5" and "1.5"
// are refused.
BOOL CWorldSetupDlg::ParseSeed(const char* pszText, unsigned long& nSeed)
{
    if (pszText == nullptr)
        return FALSE;
    const char* p = pszText;
    while (*p == ' ' || *p == '\t')
        ++p;
    // At least one digit is required, which turns away empty text and signs. The cast matters
    // because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return FALSE;
    uint64_t value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    {
        // Checking after every digit keeps the value within 32 bits before the next
        // multiplication, so 64 bits cannot overflow however long the text is. "4294967296"
        // reaches 429496729 * 10 + 6, one over the limit, and is refused.
        value = value * 10 + uint64_t(*p - '0');
        if (value > UINT32_MAX)
            return FALSE;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    // Anything left after the trailing blanks refuses the whole text, such as "12a" or "12 34".
    if (*p != '\0')
        return FALSE;
    nSeed = static_cast<unsigned long>(value);
    return TRUE;
}

void CWorldSetupDlg::OnOK()
{
    // OK can be pressed again after a refusal, so each attempt starts as not accepted.
    m_bAccepted = false;
    if (!AFX_CHECK(m_pWorld != nullptr))
        return;
    UpdateData(TRUE);
    // With the box unchecked the text is ignored, even if it is no number, and m_nSeed stays as it
    // was.
    if (m_bUseSeed)
    {
        unsigned long nSeed = 0;
        if (!ParseSeed(m_strSeed, nSeed))
        {
            // This return comes before the first setter, so a refused seed leaves the world's
            // settings untouched.
            AfxMessageBox(kBadSeed, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        m_nSeed = nSeed;
    }

    // A pop-up without a selection leaves its setting as it was.
    WorldCharacteristics& wc = m_pWorld->getWorldCharacteristics();
    // World size has no "Random" entry, so its bound is strict. The entry count is checked too
    // because the list is filled from elsewhere and may be shorter than the number of types.
    if (m_nWorldSize >= 0 && m_nWorldSize < WorldCharacteristics::WORLD_SIZE_TYPES &&
        m_nWorldSize < EntryCount(*this, IDC_WORLD_SIZE))
        wc.setWorldSize(m_nWorldSize);
    // The last entry of each list, "Random", is the setting's count: the generator draws it.
    if (m_nOceanCoverage >= 0 && m_nOceanCoverage <= WorldCharacteristics::OCEAN_COVERAGE_TYPES)
        wc.setSavedOceanCoverage(m_nOceanCoverage);
    if (m_nClimate >= 0 && m_nClimate <= WorldCharacteristics::ARIDITY_TYPES)
        wc.setSavedAridity(m_nClimate);
    if (m_nAge >= 0 && m_nAge <= WorldCharacteristics::WORLD_AGE_TYPES)
        wc.setSavedWorldAge(m_nAge);
    if (m_nLandForm >= 0 && m_nLandForm <= WorldCharacteristics::LANDMASS_TYPES)
        wc.setSavedLandmass(m_nLandForm);
    if (m_nTemperature >= 0 && m_nTemperature <= WorldCharacteristics::TEMPERATURE_TYPES)
        wc.setSavedTemperature(m_nTemperature);
    // Undoes the shift made when the list was filled: index 0 becomes -1 for no barbarians, and
    // index BARBARIAN_TYPES + 1 becomes BARBARIAN_TYPES, the "Random" value.
    if (m_nBarbarianActivity >= 0 && m_nBarbarianActivity <= WorldCharacteristics::BARBARIAN_TYPES + 1)
        wc.setSavedBarbarianActivity(m_nBarbarianActivity - 1);

    // A generated world wraps east to west only; the polar ice setting stays.
    m_pWorld->setFlags((m_pWorld->getFlags() | WMAP_WRAP_X) & ~uint32_t(WMAP_WRAP_Y));
    CDialog::OnOK();
    m_bAccepted = true;
}

WorldSetupController::WorldSetupController() : CDialogController("WorldSetup", true) {}

void WorldSetupController::OnOK(NSObject*)
{
    // The settings are read before the run ends, so that a seed that does not read keeps the
    // window up for the user to mend.
    auto* pDialog = dynamic_cast<CWorldSetupDlg*>(Dialog());
    // Without this kind of dialog there are no settings to take, so OK simply ends the run.
    if (pDialog == nullptr)
    {
        NSApp()->stopModalWithCode(1);
        return;
    }
    pDialog->OnOK();
    if (pDialog->IsAccepted())
        NSApp()->stopModalWithCode(1);
}

bool WorldSetupController::respondsToSelector(const SEL& selector) const
{
    // A selector added here needs its branch in performSelector as well, and the reverse.
    return selector == "OnWorldSetupSeedCheck:" || CDialogController::respondsToSelector(selector);
}

bool WorldSetupController::performSelector(const SEL& selector, NSObject* sender)
{
    if (selector == "OnWorldSetupSeedCheck:")
    {
        if (auto* pDialog = dynamic_cast<CWorldSetupDlg*>(Dialog()))
            pDialog->OnWorldSetupSeedCheck();
        // The action counts as handled even when there is no dialog to receive it.
        return true;
    }
    return CDialogController::performSelector(selector, sender);
}

namespace
{
using K = NSControlKind;
// Each parent text repeats the name of a Box entry, and the seed box's action must match the
// selector the controller tests. The seed field starts disabled to agree with the unchecked box;
// Escape cancels and Return confirms.
constexpr NSControlDescription kWorldSetupControls[] = {
    {.kind = K::Box, .name = "worldSetup_map", .title = "Map"},
    {.kind = K::Label, .title = "World size:", .parent = "worldSetup_map"},
    {.kind = K::PopUpButton, .name = "worldSetup_worldSize", .parent = "worldSetup_map"},
    {.kind = K::Label, .title = "Land form:", .parent = "worldSetup_map"},
    {.kind = K::PopUpButton, .name = "worldSetup_landForm", .parent = "worldSetup_map"},
    {.kind = K::Label, .title = "Ocean coverage:", .parent = "worldSetup_map"},
    {.kind = K::PopUpButton, .name = "worldSetup_oceanCoverage", .parent = "worldSetup_map"},
    {.kind = K::Box, .name = "worldSetup_climateBox", .title = "Climate"},
    {.kind = K::Label, .title = "Climate:", .parent = "worldSetup_climateBox"},
    {.kind = K::PopUpButton, .name = "worldSetup_climate", .parent = "worldSetup_climateBox"},
    {.kind = K::Label, .title = "Temperature:", .parent = "worldSetup_climateBox"},
    {.kind = K::PopUpButton, .name = "worldSetup_temperature", .parent = "worldSetup_climateBox"},
    {.kind = K::Label, .title = "Age of the world:", .parent = "worldSetup_climateBox"},
    {.kind = K::PopUpButton, .name = "worldSetup_age", .parent = "worldSetup_climateBox"},
    {.kind = K::Box, .name = "worldSetup_barbarians", .title = "Barbarians"},
    {.kind = K::Label, .title = "Barbarian activity:", .parent = "worldSetup_barbarians"},
    {.kind = K::PopUpButton, .name = "worldSetup_barbarianActivity", .parent = "worldSetup_barbarians"},
    {.kind = K::Box, .name = "worldSetup_random", .title = "Random numbers"},
    {.kind = K::CheckBox, .name = "worldSetup_seed", .title = "Use this seed:", .parent = "worldSetup_random",
     .action = "OnWorldSetupSeedCheck:"},
    {.kind = K::TextField, .name = "worldSetup_seedNum", .title = "0", .parent = "worldSetup_random",
     .enabled = false, .sameRow = true},
    {.kind = K::PushButton, .name = "worldSetup_cancel", .title = "Cancel", .action = "OnCancel:",
     .keyEquivalent = "\x1b"},
    {.kind = K::PushButton, .name = "worldSetup_ok", .title = "OK", .action = "OnOK:", .keyEquivalent = "\r"},
};
constexpr NSWindowDescription kWorldSetupWindow{
    .name = "WorldSetup", .title = "Generate Map", .size = {440, 400}, .controls = kWorldSetupControls};
}  // namespace

void RegisterWorldSetupWindow()
{
    // The description is registered by address, so it has to be an object of static lifetime. Its
    // name, "WorldSetup", is the one the controller's constructor passes to its base.
    NSRegisterWindowDescription(&kWorldSetupWindow);
    MFC_SetControllerFactory(MFCControllerKind::WorldSetup, [] { return new WorldSetupController(); });
}
