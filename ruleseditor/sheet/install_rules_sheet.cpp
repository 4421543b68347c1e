/*
 * Registers a factory that gives each caller a new, separately owned CPropSheetRules.
 */
#include "ruleseditor/sheet/install_rules_sheet.h"

#include <memory>

#include "editor/document/rules_part.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"

void InstallRulesSheet()
{
    SetRulesPartFactory([] { return std::make_unique<CPropSheetRules>(274, nullptr, 0); });
}
