#pragma once
// CWorldSetupDlg: the Generate Map command's settings (window "WorldSetup"): the world size, the
// generator's six characteristics ("Random" lets the generator draw one) and an optional seed.
// It reads the world's settings when it opens and writes them back only on OK; the seed box
// enables the seed field. A seed that is no whole number from 0 to 4294967295 keeps the
// dialog open with a message; a pop-up left without a selection keeps the world's value.
#include "framework/core/afx_string.h"
#include "framework/ui/dialog.h"
#include "editor/dialogs/dialog_controller.h"

class CWorld;
class NSObject;

class CWorldSetupDlg : public CDialog
{
public:
    enum { IDD = 179 };
    static constexpr int IDC_WORLD_SIZE = 1712;
    static constexpr int IDC_OCEAN_COVERAGE = 11696;
    static constexpr int IDC_CLIMATE = 1698;
    static constexpr int IDC_AGE = 1700;
    static constexpr int IDC_LAND_FORM = 1702;
    static constexpr int IDC_TEMPERATURE = 1704;
    static constexpr int IDC_BARBARIAN_ACTIVITY = 1706;
    static constexpr int IDC_USE_SEED = 1707;
    static constexpr int IDC_SEED = 1708;

    CWorldSetupDlg();

    // The world whose settings the dialog shows and, on OK, changes (not owned).
    void InitWorldBuilder(CWorld* pWorld);

    BOOL OnInitDialog() override;
    // Stores the settings into the world when the seed reads; IsAccepted() says whether it did.
    void OnOK() override;
    bool IsAccepted() const { return m_bAccepted; }
    // The seed box's action: the seed field is enabled exactly while the box is checked.
    void OnWorldSetupSeedCheck();

    BOOL UsingSeed() const { return m_bUseSeed; }
    unsigned long GetSeed() const { return m_nSeed; }

    // The seed text as a number: decimal digits (blanks around them allowed), at most
    // 4294967295. FALSE for anything else.
    static BOOL ParseSeed(const char* pszText, unsigned long& nSeed);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitComboBoxes();
    void InitCheckBoxes();
    void InitEditBoxes();

private:
    int m_nWorldSize = -1;
    int m_nOceanCoverage = -1;
    int m_nClimate = -1;
    int m_nAge = -1;
    int m_nLandForm = -1;
    int m_nTemperature = -1;
    int m_nBarbarianActivity = -1;
    BOOL m_bUseSeed = FALSE;
    unsigned long m_nSeed = 0;
    CWorld* m_pWorld = nullptr;
    CString m_strSeed;  // the seed field's text, read back and parsed on OK
    bool m_bAccepted = false;
};

// The controller of "WorldSetup": the common dialog protocol, the seed box's action, and an OK
// that ends the modal run only when the dialog took the settings.
class WorldSetupController : public CDialogController
{
public:
    WorldSetupController();
    const char* className() const override { return "WorldSetupController"; }
    void OnOK(NSObject* sender) override;
    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

protected:
    ~WorldSetupController() override = default;
};

// Registers the "WorldSetup" window and its controller.
void RegisterWorldSetupWindow();
