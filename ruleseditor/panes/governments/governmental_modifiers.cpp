#include "ruleseditor/panes/governments/governmental_modifiers.h"

#include "ruleseditor/pages/rules_range.h"

namespace
{
bool HasEntry(const GovernmentType& government, int j)
{
    return government.hasTable() && j >= 0 && j < government.getNumGovernmentTypes();
}
}  // namespace

int GovernmentModifierBribe(const GovernmentType& government, int j)
{
    return HasEntry(government, j) ? government.getModifierBribe(j) : 0;
}

int GovernmentModifierResistance(const GovernmentType& government, int j)
{
    return HasEntry(government, j) ? government.getModifierResistance(j) : 0;
}

bool StoreGovernmentModifierBribe(GovernmentType& government, int j, int nValue)
{
    if (!HasEntry(government, j))
        return false;
    government.setModifierBribe(j, range(nValue, -100, 100));
    return true;
}

bool StoreGovernmentModifierResistance(GovernmentType& government, int j, int nValue)
{
    if (!HasEntry(government, j))
        return false;
    government.setModifierResistance(j, range(nValue, -100, 100));
    return true;
}

void PadGovernmentModifiers(GovernmentType& government, int nCount)
{
    while (government.getNumGovernmentTypes() < nCount)
        government.addGovernmentType(0, 0);
}

void RemoveGovernmentModifier(GovernmentType& government, int nDeleted)
{
    if (nDeleted >= 0 && nDeleted < government.getNumGovernmentTypes())
        government.remGovernmentType(nDeleted);
}
