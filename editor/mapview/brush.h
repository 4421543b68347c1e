#pragma once
// CMapBrush: one of the map view's three brushes (terrain, good, overlay): the item it paints,
// the range that item must stay in, its display name and its radius.
#include "framework/core/afx_string.h"

class CMapBrush
{
public:
    CMapBrush() = default;

    // The index is brought into min..max; the name and size are stored as given.
    void Select(int nIndex, const CString& strName, unsigned long nSize);
    void SetName(const CString& strName) { m_strName = strName; }
    CString GetName() const { return m_strName; }

    // Keeps the index inside the current limits.
    void Clamp();

    int m_nMax = 0;
    int m_nMin = 0;
    CString m_strName;
    unsigned long m_nSize = 0;  // radius 0..3; only the terrain brush's changes
    int m_nIndex = 0;
};
