#include "framework/core/ptr_array.h"

IMPLEMENT_DYNAMIC(CPtrArray, CObject)

void* CPtrArray::GetAt(int nIndex) const
{
    // The array answers a fresh NULL scratch slot when the index is out of range.
    return m_array.GetAt(nIndex);
}
