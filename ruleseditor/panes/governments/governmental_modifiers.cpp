#include "ruleseditor/panes/governments/governmental_modifiers.h"

#include <utility>
#include <vector>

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
    const int nOld = government.getNumGovernmentTypes();
    if (nOld >= nCount)
        return;
    // One new table of the final size: grown entry by entry, every government of a long list
    // would copy its table once per missing entry. As when one entry is added, only the two
    // modifiers move (the reserved words start at 0), and a table the government did not hold
    // counts as default entries.
    std::vector<std::pair<int, int>> kept;
    if (government.hasTable())
    {
        kept.reserve(size_t(nOld));
        for (int j = 0; j < nOld; ++j)
            kept.emplace_back(government.getModifierBribe(j), government.getModifierResistance(j));
    }
    government.setNumGovernmentTypes(nCount, true);
    for (int j = 0; j < int(kept.size()); ++j)
    {
        government.setModifierBribe(j, kept[size_t(j)].first);
        government.setModifierResistance(j, kept[size_t(j)].second);
    }
}

void RemoveGovernmentModifier(GovernmentType& government, int nDeleted)
{
    if (nDeleted >= 0 && nDeleted < government.getNumGovernmentTypes())
        government.remGovernmentType(nDeleted);
}
