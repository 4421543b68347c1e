#pragma once
// The rules window's tables: which page method each control action calls, which call typing in
// each text field makes, and which text fields have a stepper ("<field>Spin") beside them.
#include <span>

class CPropSheetRules;
class NSObject;

struct SRulesAction
{
    const char* selector;  // the action's name in the window description
    int nPage;             // CPropSheetRules::EPropertyPages
    bool bNamePopUp;       // the record's name pop-up (after every action the steppers follow their fields)
    void (*call)(CPropSheetRules& sheet, NSObject* sender);
};
std::span<const SRulesAction> RulesActions();

struct SRulesTextField
{
    const char* outlet;
    void (*call)(CPropSheetRules& sheet, NSObject* field);
};
std::span<const SRulesTextField> RulesTextFields();

struct SRulesStepperFields
{
    int nPage;
    std::span<const char* const> fields;
};
std::span<const SRulesStepperFields> RulesStepperFields();
