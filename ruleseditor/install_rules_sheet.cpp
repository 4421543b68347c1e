/*
 * Registers a factory that builds a new CPropSheetRules each time it is called.
 */
#include "ruleseditor/install_rules_sheet.h"

#include <memory>

#include "editor/rules_part.h"
#include "ruleseditor/prop_sheet_rules.h"

void InstallRulesSheet()
{
    SetRulesPartFactory([] { return std::make_unique<CPropSheetRules>(274, nullptr, 0); });
}
