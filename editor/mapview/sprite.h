#pragma once
// Sprite sheets: one picture of the art folder cut into equal cells, numbered row by row from
// the top-left cell. Sheets are decoded once, at load, into their palette indices; the RGBA image
// whose transparent pixels are the indices 254 and 255 is made from them the first time it is
// asked for (a picture control, a draw through the sheet). The map view cuts its cells from the
// indices and never needs that image. Drawing a cell is a single composite.
//
// The indices and the image are shared between a sheet and its copies: each sheet holds its own
// reference (the image's in m_bitmap), so a copy stays drawable after the sheet it came from is
// gone, and both are released with the last sheet that holds them.
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/afx_string.h"
#include "framework/core/geometry.h"
#include "framework/core/win_types.h"
#include "framework/ui/gdi.h"

class CDC;
class NSImage;
class NSView;
struct PCXIndexedImage;

class CSprite
{
public:
    CSprite();
    CSprite(const CSprite& src);
    virtual ~CSprite();

    // Forgets this sheet's hold on its image (a copy keeps its own) and, with bPalette, the
    // palette. The image header and colour table keep their last values.
    void Reset(bool bPalette);

    // Reads the whole file and hands it to the format reader. A failure is reported to the user
    // with exactly one alert: one that could not be opened, sized or read gets the "could not
    // open" message, one that no reader accepts the "unsupported image format" one.
    BOOL Load(const CString& strPath);
    // The two halves of that: the file's bytes read into memory (false when it could not be
    // opened, sized or read; no alert), and the load of what was read, with Load's alerts.
    static bool ReadFile(const CString& strPath, std::unique_ptr<unsigned char[]>& pBuffer, uint64_t& nLength);
    BOOL LoadFileBytes(const CString& strPath, bool bRead, unsigned char* pData, uint64_t nLength);
    // The same, then cuts the image into cells of the given size, perRow cells to a row.
    BOOL Load(const CString& strPath, CSize sizeCell, int nPerRow);
    // The format reader: here, the choice of reader (PCX is the only one), which reports a file
    // none accepts. Readers report nothing of their own.
    virtual BOOL Load(void* pData, CString strPath, unsigned long nLength);

    // Lets this sheet's hold on its decoded indices and image go and keeps the rest: it stays
    // valid, with its size, cells and palette, for a caller that drew its cells into a raster of
    // its own (its Draw then draws nothing, and GetHandle answers NULL).
    void ReleaseImage();

    BOOL IsValid() const { return m_bValid; }
    // Valid, with one cell: the whole image.
    void SetValid();

    int GetWidth() const;
    int GetHeight() const;
    // The decoded image, for controls that show a picture: made from the indices on the first
    // request, NULL while the sheet holds neither.
    void* GetHandle() const;
    // The decoded indices and their colours, or NULL (a sheet given an image of another kind, or
    // one whose image was let go).
    const PCXIndexedImage* GetIndexedImage() const;
    // What the sheet's pixels come from, the same for the sheet and its copies: a renderer that
    // prepared them compares it to know when the sheet holds other pixels.
    const void* GetPixelSource() const;

    CSize GetSpriteDimensions() const { return m_sizeSprite; }
    void SetSpriteDimensions(CSize sizeCell, int nPerRow);
    int GetSpritesPerRow() const { return m_nSpritesPerRow; }
    // (cells per row) x (image height div cell height); 0 for a sheet that holds no image.
    int GetNumSprites() const;

    // Draws cell nCell with its top-left corner at view point (x, y). A sheet that holds no image
    // (its file did not load) and a cell that does not lie wholly on the image draw nothing and
    // raise no alert; FALSE then.
    BOOL Draw(CDC* pDC, int x, int y, int nCell);
    // Draws the part of the rectangle that lies on the image, where it lies in the rectangle;
    // FALSE when none of it does.
    BOOL Draw(CDC* pDC, int x, int y, int srcX, int srcY, int w, int h);

    // Cuts one cell, or a rectangle, of src out as a sheet of its own (with src's palette).
    // FALSE, with this sheet left empty, when src holds no image or the cell or rectangle does not
    // lie wholly on it; neither raises an alert.
    BOOL Extract(const CSprite& src, int nCell);
    BOOL Extract(const CSprite& src, int x, int y, int w, int h);

    // Shares src's image; copies its header, colour table, cells and palette.
    CSprite& operator=(const CSprite& src);

    void CopyPalette(const CSprite& src, bool bUnused = false);
    // A top-down 8-bit header of w x h pixels.
    void InitSprite(int w, int h);
    // Version 0x300, 256 black entries but 254 and 255, which are (255, 0, 255).
    static void InitPalette(tagLOGPALETTE* pPalette);
    // A w x h 24-bit image in the colour of palette entry nIndex, attached to pBitmap, which
    // should hold none (the bitmap releases it). bRGB false writes the samples blue first.
    void CreateSingleColorBitmap(int w, int h, int nIndex, CBitmap* pBitmap, bool bRGB);
    // Bytes per row of w pixels of nBits each, padded to a multiple of 4.
    static int CalculateScanLineWidth_DWORD(int w, int nBits);

    // The palette, or NULL when the sheet has none (a file without one, or after a reset).
    const CPalette* GetPalette() const { return m_palette ? &*m_palette : nullptr; }
    const tagBITMAPINFOHEADER& GetImageHeader() const { return m_bmih; }
    const tagRGBQUAD* GetColorTable() const { return m_bmiColors; }

protected:
    // Takes over one reference to a new image (it becomes this sheet's image).
    void AdoptImage(NSImage* pImage) const;
    // Holds these indices as the sheet's pixels, and no image until one is asked for.
    void AdoptIndexedImage(std::unique_ptr<PCXIndexedImage> pIndexed);
    // Replaces the palette and the colour table with these 256 entries.
    void SetPaletteEntries(const tagLOGPALETTE& palette);

    int m_bValid;
    tagBITMAPINFOHEADER m_bmih;
    tagRGBQUAD m_bmiColors[256];
    // The image is made on request from a const sheet, so it and its holder are mutable.
    mutable CBitmap m_bitmap;  // holds this sheet's reference to m_hImage
    std::optional<CPalette> m_palette;
    CSize m_sizeSprite;
    mutable NSImage* m_hImage;
    // The indices, and the image made of them on the first request, shared by the sheet's copies
    // so that they share that image too.
    struct IndexedPixels;
    std::shared_ptr<IndexedPixels> m_pIndexed;
    int m_nSpritesPerRow;

private:
    // The top-left corner of a cell; FALSE when the cell does not lie wholly inside the image.
    bool CellOrigin(int nCell, int& x, int& y) const;
};

// Composites the w x h rectangle at (srcX, srcY) of the image's first representation onto the
// view with its top-left corner at (dstX, dstY), source-over, through the current graphics
// context. Both points count from the top left; the flip to the platform's bottom-up
// coordinates is made here and nowhere else. Nothing is drawn without a view, an image or a
// current context. Answers 1.
int MFC_DrawSprite(NSView* pView, void* hImage, int srcX, int srcY, int dstX, int dstY, int w, int h);
