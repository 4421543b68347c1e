/*
 * Cuts a string-table entry into a list of names, one for each newline-ended line.
 */
#include "ruleseditor/pages/rules_list_page.h"

#include <cstring>

#include "framework/core/string_table.h"

std::vector<std::string> RulesDefaultNames(UINT nIDS)
{
    std::vector<std::string> names;
    const char* psz = MFC_GetString(static_cast<int>(nIDS));
    // An empty line gives an empty name, so later names keep their positions.
    while (const char* pszEnd = std::strchr(psz, '\n'))
    {
        names.emplace_back(psz, pszEnd);
        psz = pszEnd + 1;
    }
    return names;
}
