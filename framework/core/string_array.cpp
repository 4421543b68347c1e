/*
 * Wraps a CArray of CString and puts a value copy in front of each write. Text becomes a local
 * CString before the array is touched, so a pointer or reference into one of its own strings stays
 * usable while elements move or are overwritten.
 */
#include "framework/core/string_array.h"

#include "framework/core/diagnostics.h"

IMPLEMENT_SERIAL(CStringArray, CObject, 0)

namespace {
// The registration of the one class with a schema.
const bool classRegistered = (AfxClassInit(RUNTIME_CLASS(CStringArray)), true);
}

void CStringArray::SetAt(int nIndex, LPCTSTR newElement)
{
    const CString value(newElement);
    m_array.SetAt(nIndex, value);
}

void CStringArray::SetAtGrow(int nIndex, LPCTSTR newElement)
{
    // Copied first: the text may belong to one of our own strings, which growing moves.
    const CString value(newElement);
    m_array.SetAtGrow(nIndex, value);
}

int CStringArray::Add(LPCTSTR newElement)
{
    // Taken before growing, the size is the index of the new element: with 3 strings, slot 3 is
    // written and 3 is returned.
    const int nIndex = GetSize();
    SetAtGrow(nIndex, newElement);
    return nIndex;
}

int CStringArray::Add(const CString& newElement)
{
    const CString value(newElement);
    return m_array.Add(value);
}

void CStringArray::InsertAt(int nIndex, LPCTSTR newElement, int nCount)
{
    const CString value(newElement);
    m_array.InsertAt(nIndex, value, nCount);
}

void CStringArray::Copy(const CStringArray& src)
{
    ASSERT(this != &src);
    if (this != &src)
        m_array.Copy(src.m_array);
}

int CStringArray::Append(const CStringArray& src)
{
    ASSERT(this != &src);
    const int nOldSize = GetSize();
    // Without this return a self-append would never end, because the loop reads the size again on
    // each pass while Add raises it.
    if (this == &src)
        return nOldSize;
    for (int i = 0; i < src.GetSize(); i++)
        m_array.Add(src.m_array.GetAt(i));
    return nOldSize;
}

void CStringArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
}

void CStringArray::AssertValid() const
{
    CObject::AssertValid();
    m_array.AssertValid();
}

void CStringArray::Dump(CDumpContext&) const
{
}
