/*
 * Puts Win32-style graphics objects and image calls on top of Cocoa. A CGdiObject owns one
 * reference to the object in m_hObject: Attach takes it over, Detach hands it back unreleased, and
 * DeleteObject or the destructor releases it. Pens and palettes keep their data in members of
 * their own instead, a path that collects lines until Stroke and a block of palette entries.
 * CreateDIBSection builds an image whose handle suits Attach and the global DeleteObject.
 */
#include "framework/ui/gdi.h"

#include <algorithm>
#include <cstring>

#include "framework/core/diagnostics.h"
#include "platform/cocoa/nsbezierpath.h"
#include "platform/cocoa/nscolor.h"
#include "platform/cocoa/nsimage.h"

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(void* hObject)
{
    ASSERT(m_hObject == nullptr);
    if (hObject == nullptr)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

void* CGdiObject::Detach()
{
    void* hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Detach clears m_hObject before the release, so the destructor finds nothing left to release
    // after an explicit delete.
    return ::DeleteObject(Detach());
}

void CGdiObject::AssertValid() const
{
    CObject::AssertValid();
}

void CGdiObject::Dump(CDumpContext& dc) const
{
    CObject::Dump(dc);
    dc << "m_hObject = " << UINT(reinterpret_cast<uintptr_t>(m_hObject)) << "\n";
}

CPen::CPen(int /*nPenStyle*/, int nWidth, COLORREF crColor) : m_path(new NSBezierPath), m_color(crColor)
{
    m_path->setLineWidth(CGFloat(nWidth));
}

CPen::~CPen()
{
    // The path is not in m_hObject, so the base destructor would not release it.
    m_path->release();
}

void CPen::Stroke() const
{
    // Red sits in the low byte: 0x000080FF gives red 255, green 128 and blue 0, each scaled to
    // 0..1.
    NSColor::colorWithCalibratedRed((m_color & 0xFF) / 255.0, ((m_color >> 8) & 0xFF) / 255.0,
                                    ((m_color >> 16) & 0xFF) / 255.0, 1.0)
        ->set();
    m_path->stroke();
}

CPalette::~CPalette()
{
    delete m_pBlock;
}

BOOL CPalette::CreatePalette(const tagLOGPALETTE* lpLogPalette)
{
    if (!AFX_CHECK(lpLogPalette != nullptr))
        return FALSE;
    // The braces zero the block, so flags and entries that are not copied read as 0.
    auto* block = new tagLOGPALETTE{};
    block->palVersion = lpLogPalette->palVersion;
    block->palNumEntries = lpLogPalette->palNumEntries;
    const int count = std::min<int>(lpLogPalette->palNumEntries, 256);
    for (int i = 0; i < count; ++i)
    {
        block->palPalEntry[i].peRed = lpLogPalette->palPalEntry[i].peRed;
        block->palPalEntry[i].peGreen = lpLogPalette->palPalEntry[i].peGreen;
        block->palPalEntry[i].peBlue = lpLogPalette->palPalEntry[i].peBlue;
    }
    // The old block goes only after the copy, so a palette can be rebuilt from its own GetBlock().
    delete m_pBlock;
    m_pBlock = block;
    return TRUE;
}

UINT CPalette::GetPaletteEntries(UINT nStart, UINT nCount, tagPALETTEENTRY* lpPaletteColors) const
{
    if (m_pBlock == nullptr)
        return 0;
    if (lpPaletteColors != nullptr && nStart < 256)
    {
        // Starting at 250, a request for 10 entries copies 6.
        const UINT count = std::min<UINT>(nCount, 256 - nStart);
        std::memcpy(lpPaletteColors, m_pBlock->palPalEntry + nStart, count * sizeof(tagPALETTEENTRY));
    }
    return 1;
}

BOOL DeleteObject(void* hObject)
{
    NSRelease(static_cast<NSObject*>(hObject));
    return TRUE;
}

void* CreateDIBSection(void* /*hdc*/, const tagBITMAPINFO* pbmi, UINT /*iUsage*/, void** ppvBits, void* /*hSection*/,
                       DWORD /*dwOffset*/)
{
    if (ppvBits)
        *ppvBits = nullptr;
    if (!AFX_CHECK(pbmi != nullptr))
        return nullptr;
    const tagBITMAPINFOHEADER& h = pbmi->bmiHeader;
    // Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, rounded to 128, or
    // 16 bytes.
    const int64_t bytesPerRow = ((int64_t(h.biWidth) * h.biBitCount + 31) & ~int64_t(31)) / 8;
    // A negative height is a top-down bitmap (the sprites' headers are), which is the order our
    // buffer has anyway: only the row count matters.
    const int64_t rows = h.biHeight < 0 ? -int64_t(h.biHeight) : int64_t(h.biHeight);
    NSBitmapImageRep* rep = NSBitmapImageRep::create(h.biWidth, NSInteger(rows), h.biBitCount / 3, 3, false, false,
                                                     NSDeviceRGBColorSpace, NSInteger(bytesPerRow), h.biBitCount);
    if (!rep)
        return nullptr;
    auto* image = new NSImage(rep->size());
    image->addRepresentation(rep);
    // The image holds its own reference, which keeps the representation and the buffer read below
    // alive.
    rep->release();
    if (ppvBits)
        *ppvBits = rep->bitmapData();
    // DeleteObject casts the void* back to NSObject*, so the handle must leave as that type.
    return static_cast<NSObject*>(image);
}
