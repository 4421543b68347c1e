#pragma once
// A control wrapper (CComboBox, CListBox, CButton, ...) attached to a dialog's control for the
// length of a scope: the sheets' pages reach their pop-ups and lists through one of these.
#include "framework/ui/wnd.h"

template <class TWrapper>
class CAttachedControl
{
public:
    CAttachedControl(CWnd* pDialog, int nIDC) { m_wrapper.Attach(pDialog->GetDlgItem(nIDC)->GetSafeHwnd()); }
    ~CAttachedControl() { m_wrapper.Detach(); }
    CAttachedControl(const CAttachedControl&) = delete;
    CAttachedControl& operator=(const CAttachedControl&) = delete;

    TWrapper* operator->() { return &m_wrapper; }
    TWrapper& operator*() { return m_wrapper; }
    TWrapper* get() { return &m_wrapper; }
    // Whether the dialog's window has the control.
    bool exists() const { return m_wrapper.GetAttachedControl() != nullptr; }

private:
    TWrapper m_wrapper;
};
