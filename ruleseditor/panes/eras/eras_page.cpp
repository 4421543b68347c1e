/*
 * Bounds the researcher count an era reports and rebuilds its name list from the pane's rows.
 */
#include "ruleseditor/panes/eras/eras_page.h"

#include <algorithm>

int CPropPageEras::GetShownResearcherCount(const Era& era)
{
    return std::clamp(era.getNumActiveWiseMenNames(), 0, ERAS_WISE_MEN_NAME_MAX);
}

void CPropPageEras::StoreResearchers(Era& era, const bool abChecked[ERAS_WISE_MEN_NAME_MAX],
                                     const char* const apszNames[ERAS_WISE_MEN_NAME_MAX])
{
    // The old names go first because addWiseMenName is then called once for each kept row; nothing
    // of the former list is meant to remain.
    era.resetWiseMenNames();
    for (int k = 0; k < ERAS_WISE_MEN_NAME_MAX; ++k)
        if (abChecked[k] && apszNames[k] != nullptr && apszNames[k][0] != '\0')
            era.addWiseMenName(apszNames[k]);
}
