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
    // The list keeps its own reference to the image: callers hand over a bitmap and let theirs go
    // (a Win32 list copies the pixels), while combo boxes read the image back much later. A
    // missing image keeps its place as a boxed 0, so later images keep their indexes.
    if (himl) {
        if (hbmImage != nullptr)
            himl->addObject(static_cast<NSObject*>(hbmImage));
        else {
            NSNumber* placeholder = new NSNumber(0);
            himl->addObject(placeholder);
            placeholder->release();
        }
    }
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
    NSObject* entry = himl->objectAtIndex(NSUInteger(i));
    if (entry == nullptr || nsCast<NSNumber>(entry) != nullptr)
        return nullptr;
    return entry;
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
