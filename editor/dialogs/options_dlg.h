#pragma once
// COptionsDlg: the map view's options (window "AdvancedOptions"): whether filling a map with
// grassland scatters shields on it at random. The Defaults button sets the option at once, so a
// Cancel after it still leaves the option on.
#include "framework/ui/dialog.h"
#include "editor/dialogs/dialog_controller.h"

class COptionsDlg : public CDialog
{
public:
    enum { IDD = 183 };
    static constexpr int IDC_RANDOMIZE = 1719;
    static constexpr int IDC_DEFAULTS = 1720;

    COptionsDlg();

    void Reset() { m_bRandomizeBonusGrassland = TRUE; }
    BOOL IsBonusGrasslandRandomized() const { return m_bRandomizeBonusGrassland; }
    void SetRandomizeBonusGrassland(BOOL b) { m_bRandomizeBonusGrassland = b; }
    // The Defaults button: the option on, shown at once.
    void OnOptionsDefaultsButton();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL m_bRandomizeBonusGrassland = TRUE;
};

// The controller of "AdvancedOptions": the common dialog protocol and the Defaults button.
class OptionsController : public CDialogController
{
public:
    OptionsController();
    const char* className() const override { return "OptionsController"; }
    bool respondsToSelector(const SEL& selector) const override;
    bool performSelector(const SEL& selector, NSObject* sender) override;

protected:
    ~OptionsController() override = default;
};

// Registers the "AdvancedOptions" window and its controller.
void RegisterOptionsWindow();
