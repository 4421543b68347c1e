/*
 * Keeps the caption, prompt and entry in members until the window is up, then exchanges the texts
 * with its controls. The setters belong before the showing, because the title and the field's
 * limit are applied only in OnInitDialog. The length limit is applied to the preset text, to the
 * field and again after OK.
 */
#include "ruleseditor/window/add_rename_dlg.h"

#include <string>

#include "framework/ui/ddx.h"
#include "platform/cocoa/nstextfield.h"
#include "platform/cocoa/nswindow.h"
#include "platform/cocoa/nswindowcontroller.h"

CAddRenameDlg::CAddRenameDlg() : CDialog(IDD) {}

void CAddRenameDlg::SetDialogCaption(const char* pszCaption)
{
    m_strCaption = pszCaption != nullptr ? pszCaption : "";
}

void CAddRenameDlg::SetLabelText(const char* pszLabel)
{
    m_strLabel = pszLabel != nullptr ? pszLabel : "";
}

void CAddRenameDlg::SetEditBoxText(const char* pszText, int nMaxChars)
{
    ASSERT(nMaxChars >= 1);
    // The limit is raised to 1 even where ASSERT is compiled out; a negative one would turn into a
    // huge size in the resize below.
    m_nMaxChars = nMaxChars >= 1 ? nMaxChars : 1;
    std::string text = pszText != nullptr ? pszText : "";
    // Length is counted in bytes: with a limit of 4, "Granary" becomes "Gran".
    if (static_cast<int>(text.size()) > m_nMaxChars)
        text.resize(static_cast<size_t>(m_nMaxChars));
    m_strEntry = text.c_str();
}

BOOL CAddRenameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (NSWindowController* pController = nsCast<NSWindowController>(GetWindowController()))
    {
        if (NSWindow* pWindow = pController->window())
            pWindow->setTitle(static_cast<const char*>(m_strCaption));
        // The field refuses text beyond the name's width (the Qt front limits the typing too).
        if (NSTextField* pEntry = pController->outlet<NSTextField>("addRename_newNameEdit"))
            pEntry->setMaxLength(m_nMaxChars);
    }
    return TRUE;
}

void CAddRenameDlg::OnOK()
{
    // The base call goes first, so the check below sees the entry as that call leaves it.
    CDialog::OnOK();
    // Whatever reached the field (a paste, a script), the name never exceeds its width.
    if (m_strEntry.GetLength() > m_nMaxChars)
    {
        std::string text(static_cast<const char*>(m_strEntry));
        text.resize(static_cast<size_t>(m_nMaxChars));
        m_strEntry = text.c_str();
    }
}

void CAddRenameDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NEW_NAME_EDIT, m_strEntry);
    // Must directly follow the exchange of the entry, the value it validates.
    DDV_MaxChars(pDX, m_strEntry, m_nMaxChars);
    // The prompt is only written to the window, never read back.
    if (!pDX->m_bSaveAndValidate)
        DDX_Text(pDX, IDC_NEW_NAME_LABEL, m_strLabel);
}
