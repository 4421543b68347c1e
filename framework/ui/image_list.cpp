#include "framework/ui/image_list.h"

#include "framework/core/diagnostics.h"
#include "framework/ui/gdi.h"
#include "platform/cocoa/nsarray.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

_IMAGELIST* ImageList_Create(int, int, UINT, int, int)
{
    return new NSMutableArray;
}

int ImageList_Add(_IMAGELIST* himl, void* hbmImage, void*)
{
    if (himl)
        himl->addObject(NSNumber::numberWithUnsignedLong(reinterpret_cast<uintptr_t>(hbmImage)));
    return 0;
}

BOOL ImageList_Destroy(_IMAGELIST* himl)
{
    NSRelease(himl);
    return TRUE;
}

void* ImageList_GetImage(_IMAGELIST* himl, int i)
{
    if (!himl || i < 0)
        return nullptr;
    auto* number = nsCast<NSNumber>(himl->objectAtIndex(NSUInteger(i)));
    return number ? reinterpret_cast<void*>(uintptr_t(number->unsignedLongValue())) : nullptr;
}

int ImageList_GetImageCount(_IMAGELIST* himl)
{
    return himl ? int(himl->count()) : 0;
}

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Attach(_IMAGELIST* hImageList)
{
    ASSERT(m_hImageList == nullptr);
    if (hImageList == nullptr)
        return FALSE;
    m_hImageList = hImageList;
    return TRUE;
}

_IMAGELIST* CImageList::Detach()
{
    _IMAGELIST* list = m_hImageList;
    m_hImageList = nullptr;
    return list;
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    if (!AFX_CHECK(m_hImageList != nullptr))
        return 0;
    ImageList_Add(m_hImageList, pbmImage ? pbmImage->GetSafeHandle() : nullptr,
                  pbmMask ? pbmMask->GetSafeHandle() : nullptr);
    return 0;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    return ImageList_Destroy(Detach());
}

void CImageList::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "m_hImageList = " << UINT(reinterpret_cast<uintptr_t>(m_hImageList)) << "\n";
}
