#pragma once
// A rules pane's text fields, each described once by a row: its outlet (its label is
// "<outlet>Label"), its control id, the label's words, the section it sits in, the page member
// it exchanges and the most characters the record holds. The window description's label and
// field, the exchange with its length check, the typing rows and the control-id rows are made
// from the rows.
#include <span>
#include <string>
#include <vector>

#include "framework/bridge/control_table.h"
#include "framework/core/afx_string.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/window_description.h"
#include "ruleseditor/pages/rules_field_mirror.h"
#include "ruleseditor/pages/rules_number_fields.h"
#include "ruleseditor/window/rules_controller_tables.h"

template <class Page>
struct SRulesStringField
{
    const char* outlet;
    int nID;
    const char* label;    // as shown: "Orvalex key:"
    const char* section;  // the outlet of the box it sits in
    CString& (*mirror)(Page&);
    int nMaxChars;
};

// Each field through its control, then checked against its length.
template <class Page>
void RulesExchangeStringFields(CDataExchange* pDX, Page& page, std::span<const SRulesStringField<Page>> fields)
{
    for (const SRulesStringField<Page>& field : fields)
    {
        CString& str = field.mirror(page);
        DDX_Text(pDX, field.nID, str);
        DDV_MaxChars(pDX, str, field.nMaxChars);
    }
}

template <class Page>
void RulesAppendStringFieldControls(std::vector<NSControlDescription>& controls, const SRulesStringField<Page>& field)
{
    controls.push_back({.kind = NSControlKind::Label,
                        .name = RulesKeptText(std::string(field.outlet) + "Label"),
                        .title = field.label,
                        .parent = field.section});
    controls.push_back({.kind = NSControlKind::TextField, .name = field.outlet, .parent = field.section});
}

template <class Page>
void RulesAppendStringFieldRows(std::vector<MFCControlTableRow>& rows, std::span<const SRulesStringField<Page>> fields)
{
    for (const SRulesStringField<Page>& field : fields)
        rows.push_back({field.nID, MFCControllerKind::Rules, field.outlet, -1});
}

template <class Page>
void RulesAppendStringFieldTyping(std::vector<SRulesTextField>& typing, std::span<const SRulesStringField<Page>> fields,
                                  void (*call)(CPropSheetRules&, NSObject*))
{
    for (const SRulesStringField<Page>& field : fields)
        typing.push_back({field.outlet, call});
}
