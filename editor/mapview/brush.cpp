#include "editor/mapview/brush.h"

#include <algorithm>

void CMapBrush::Clamp()
{
    // A max below min (no items) leaves the index at min.
    m_nIndex = std::max(m_nMin, std::min(m_nIndex, m_nMax));
}

void CMapBrush::Select(int nIndex, const CString& strName, unsigned long nSize)
{
    m_nIndex = nIndex;
    Clamp();
    m_strName = strName;
    m_nSize = nSize;
}
