#pragma once
// A rules pane's number fields, each described once by a row: its outlet (its stepper is
// "<outlet>Spin" and its label "<outlet>Label"), the two control ids, the label's words, the
// section it sits in, the page member it exchanges, its range and its step. Everything the pane
// needs of a field is made from the rows: the window description's label, field and stepper,
// the data exchange with its range check, the steppers' ranges, the typing and stepper rows of
// the window's tables and the control-id rows, so a range or a label is written in one place.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "framework/bridge/control_table.h"
#include "framework/ui/ddx.h"
#include "platform/cocoa/window_description.h"
#include "ruleseditor/pages/rules_field_mirror.h"
#include "ruleseditor/pages/rules_pane_flow.h"
#include "ruleseditor/pages/rules_range.h"
#include "ruleseditor/window/rules_controller_tables.h"

// How a field's exchange meets a number out of its range. The framework's range check only
// declares the range and refuses nothing, so with either a number out of the range is taken and
// the page's store brings it into the range.
enum class ERulesRangeCheck
{
    Refused,  // the exchange hands the range to the framework's range check
    Clamped,  // the exchange leaves it to the store alone
};

template <class Page>
struct SRulesNumberField
{
    const char* outlet;
    int nID;
    int nSpinID;
    const char* label;    // as shown; "{}" stands for the range: "Width ({}):" shows "Width (16 to 256):"
    const char* section;  // the outlet of the box it sits in
    int& (*mirror)(Page&);
    int nLow;
    int nHigh;
    int nStep = 1;
    ERulesRangeCheck check = ERulesRangeCheck::Refused;
    // Typing in the field, where it does more than the pane's plain change report.
    void (*typed)(CPropSheetRules&, NSObject*) = nullptr;
};

// Text that must outlive every description and table row made from the rows (they hold plain
// pointers): kept for the length of the program.
const char* RulesKeptText(std::string text);

// A label as shown: its "{}" replaced by "<low> to <high>" (a label without one is shown as it is).
std::string RulesFieldLabel(const char* label, int nLow, int nHigh);

// A number as the record keeps it: brought into the field's range.
template <class Page>
int RulesInRange(const SRulesNumberField<Page>& field, int nValue)
{
    return range(nValue, field.nLow, field.nHigh);
}

// The steppers' ranges, in the rows' order.
template <class Page, std::size_t N>
constexpr std::array<SRulesSpinRange, N> RulesSpinRanges(const SRulesNumberField<Page> (&fields)[N])
{
    std::array<SRulesSpinRange, N> spins{};
    for (std::size_t i = 0; i < N; ++i)
        spins[i] = {fields[i].nSpinID, fields[i].nLow, fields[i].nHigh, fields[i].nStep};
    return spins;
}

// The controls a pane enables with its records: its own leading ones, then each field and its
// stepper.
template <std::size_t M, class Page, std::size_t N>
constexpr std::array<int, M + 2 * N> RulesGroupIDs(const int (&leading)[M], const SRulesNumberField<Page> (&fields)[N])
{
    std::array<int, M + 2 * N> ids{};
    for (std::size_t i = 0; i < M; ++i)
        ids[i] = leading[i];
    for (std::size_t i = 0; i < N; ++i)
    {
        ids[M + 2 * i] = fields[i].nID;
        ids[M + 2 * i + 1] = fields[i].nSpinID;
    }
    return ids;
}

// Each field through its control, then checked against its range where the row says so.
template <class Page>
void RulesExchangeNumberFields(CDataExchange* pDX, Page& page, std::span<const SRulesNumberField<Page>> fields)
{
    for (const SRulesNumberField<Page>& field : fields)
    {
        int& nValue = field.mirror(page);
        DDX_Text(pDX, field.nID, nValue);
        if (field.check == ERulesRangeCheck::Refused)
            DDV_MinMaxInt(pDX, nValue, field.nLow, field.nHigh);
    }
}

// One field's label, field and stepper.
template <class Page>
void RulesAppendNumberFieldControls(std::vector<NSControlDescription>& controls, const SRulesNumberField<Page>& field)
{
    const std::string outlet = field.outlet;
    controls.push_back({.kind = NSControlKind::Label,
                        .name = RulesKeptText(outlet + "Label"),
                        .title = RulesKeptText(RulesFieldLabel(field.label, field.nLow, field.nHigh)),
                        .parent = field.section});
    controls.push_back({.kind = NSControlKind::TextField, .name = field.outlet, .parent = field.section});
    controls.push_back({.kind = NSControlKind::Stepper,
                        .name = RulesKeptText(outlet + "Spin"),
                        .parent = field.section,
                        .action = "takeIntValueFrom:",
                        .target = field.outlet,
                        .minValue = static_cast<double>(field.nLow),
                        .maxValue = static_cast<double>(field.nHigh),
                        .increment = static_cast<double>(field.nStep)});
}

// The label, field and stepper of every row that sits in the section, in the rows' order.
template <class Page>
void RulesAppendNumberFieldControls(std::vector<NSControlDescription>& controls,
                                    std::span<const SRulesNumberField<Page>> fields, const char* section)
{
    for (const SRulesNumberField<Page>& field : fields)
        if (std::string(field.section) == section)
            RulesAppendNumberFieldControls(controls, field);
}

// The control-id rows of the fields and their steppers.
template <class Page>
void RulesAppendNumberFieldRows(std::vector<MFCControlTableRow>& rows, std::span<const SRulesNumberField<Page>> fields)
{
    for (const SRulesNumberField<Page>& field : fields)
    {
        rows.push_back({field.nID, MFCControllerKind::Rules, field.outlet, -1});
        rows.push_back({field.nSpinID, MFCControllerKind::Rules, RulesKeptText(std::string(field.outlet) + "Spin"), -1});
    }
}

// Typing in each field makes the pane's call, or the row's own; each field has its stepper.
template <class Page>
std::vector<SRulesTextField> RulesNumberFieldTyping(std::span<const SRulesNumberField<Page>> fields,
                                                    void (*call)(CPropSheetRules&, NSObject*))
{
    std::vector<SRulesTextField> typing;
    for (const SRulesNumberField<Page>& field : fields)
        typing.push_back({field.outlet, field.typed != nullptr ? field.typed : call});
    return typing;
}

template <class Page>
std::vector<const char*> RulesNumberFieldSteppers(std::span<const SRulesNumberField<Page>> fields)
{
    std::vector<const char*> steppers;
    for (const SRulesNumberField<Page>& field : fields)
        steppers.push_back(field.outlet);
    return steppers;
}
