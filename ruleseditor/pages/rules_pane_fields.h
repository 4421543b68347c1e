#pragma once
// A pane's description with its field rows in place. The pane lists its controls in their order
// and stands a row's field in with RULES_FIELD(outlet); the row brings the rest (its label, its
// stepper, its section), so that a field's words, range and step are written only in its row.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/cocoa/window_description.h"
#include "ruleseditor/pages/rules_number_fields.h"
#include "ruleseditor/pages/rules_string_fields.h"

// A stand-in: every control of a pane has a parent, so a field without one is a row's place.
// A section whose title holds "{}" shows there the range its number fields share (that of its
// first one).
#define RULES_FIELD(OUTLET) {.kind = NSControlKind::TextField, .name = OUTLET}

// What a number field and its stepper hold before the page first shows its record.
enum class ERulesFieldStart
{
    Unset,  // the controls' own start
    AtLow,  // the field's low bound
};

template <class Page>
std::vector<NSControlDescription> RulesPaneControls(std::span<const NSControlDescription> layout,
                                                    std::span<const SRulesNumberField<Page>> numbers,
                                                    std::span<const SRulesStringField<Page>> strings = {},
                                                    ERulesFieldStart start = ERulesFieldStart::Unset)
{
    std::vector<NSControlDescription> controls;
    for (const NSControlDescription& control : layout)
    {
        const bool bStandIn = control.kind == NSControlKind::TextField && std::string(control.parent).empty();
        const std::string name = control.name;
        auto number = std::find_if(numbers.begin(), numbers.end(), [&](auto& row) { return name == row.outlet; });
        auto string = std::find_if(strings.begin(), strings.end(), [&](auto& row) { return name == row.outlet; });
        if (bStandIn && number != numbers.end())
        {
            RulesAppendNumberFieldControls(controls, *number);
            if (start == ERulesFieldStart::AtLow)
                for (auto it = controls.end() - 2; it != controls.end(); ++it)
                    it->value = static_cast<double>(number->nLow);
        }
        else if (bStandIn && string != strings.end())
            RulesAppendStringFieldControls(controls, *string);
        else
            controls.push_back(control);
        NSControlDescription& added = controls.back();
        if (added.kind != NSControlKind::Box || std::string(added.title).find("{}") == std::string::npos)
            continue;
        auto first = std::find_if(numbers.begin(), numbers.end(), [&](auto& row) { return name == row.section; });
        if (first != numbers.end())
            added.title = RulesKeptText(RulesFieldLabel(added.title, first->nLow, first->nHigh));
    }
    return controls;
}

// The controls a pane enables with its records: its own leading ones, each number field and its
// stepper, each text field.
template <std::size_t M, class Page, std::size_t N, std::size_t T>
constexpr std::array<int, M + 2 * N + T> RulesGroupIDs(const int (&leading)[M],
                                                       const SRulesNumberField<Page> (&numbers)[N],
                                                       const SRulesStringField<Page> (&strings)[T])
{
    std::array<int, M + 2 * N + T> ids{};
    const std::array<int, M + 2 * N> first = RulesGroupIDs(leading, numbers);
    for (std::size_t i = 0; i < M + 2 * N; ++i)
        ids[i] = first[i];
    for (std::size_t i = 0; i < T; ++i)
        ids[M + 2 * N + i] = strings[i].nID;
    return ids;
}

// Typing in each field, number or text, makes the same call.
template <class Page>
std::vector<SRulesTextField> RulesFieldTyping(std::span<const SRulesNumberField<Page>> numbers,
                                              std::span<const SRulesStringField<Page>> strings,
                                              void (*call)(CPropSheetRules&, NSObject*))
{
    std::vector<SRulesTextField> typing = RulesNumberFieldTyping(numbers, call);
    RulesAppendStringFieldTyping(typing, strings, call);
    return typing;
}

// The control-id rows of the fields, their steppers and the text fields.
template <class Page>
void RulesAppendFieldRows(std::vector<MFCControlTableRow>& rows, std::span<const SRulesNumberField<Page>> numbers,
                          std::span<const SRulesStringField<Page>> strings)
{
    RulesAppendNumberFieldRows(rows, numbers);
    RulesAppendStringFieldRows(rows, strings);
}
