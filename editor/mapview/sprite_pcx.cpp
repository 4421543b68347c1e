/*
 * Turns the bytes of a PCX file into a sprite's indexed image and palette. Load takes the pixels
 * from the decoder, or from a picture decoded earlier that LoadDecoded offers through m_pDecoded,
 * and then copies the header fields by which BuildPalette picks its colour source. m_pData and
 * m_pVgaPalette point into the caller's buffer and are cleared before Load returns, so
 * BuildPalette must run inside it. When decoding fails, the reason is kept in m_strFailure.
 */
#include "editor/mapview/sprite_pcx.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "editor/mapview/art_decoding.h"
#include "framework/core/diagnostics.h"
#include "framework/ui/pcx_indices.h"

namespace
{
// Header layout (byte fields only: the sizes come from the decoder).
constexpr int kVersion = 1;
constexpr int kBitsPerPixel = 3;
constexpr int kEgaPalette = 16;  // 16 entries of red, green, blue, to byte 63
constexpr int kCgaBackground = 16;
constexpr int kCgaForeground = 19;
constexpr int kPlanes = 65;
constexpr unsigned long kHeaderSize = 128;

constexpr unsigned long kVgaPaletteBlock = 769;  // marker byte, then 256 entries of red, green, blue
constexpr unsigned char kVgaPaletteMarker = 12;

// The decoder's line without its "Error: pcx " and closing "!", kept as the decoder's own text.
std::string FailureReason(const char* pszLine)
{
    // Reached when there is neither a failure text nor a picture.
    if (pszLine == nullptr)
        return "the file is not a picture the editor reads";
    std::string strReason = pszLine;
    // The longer prefix is tried first, or "pcx " would be left behind. "Error: pcx bad data!"
    // becomes "bad data".
    for (const char* pszPrefix : {"Error: pcx ", "Error: "})
        if (strReason.rfind(pszPrefix, 0) == 0)
        {
            strReason.erase(0, std::strlen(pszPrefix));
            break;
        }
    if (!strReason.empty() && strReason.back() == '!')
        strReason.pop_back();
    return strReason;
}

void SetEntry(tagLOGPALETTE& palette, int i, int red, int green, int blue)
{
    palette.palPalEntry[i].peRed = BYTE(red);
    palette.palPalEntry[i].peGreen = BYTE(green);
    palette.palPalEntry[i].peBlue = BYTE(blue);
}
}  // namespace

BOOL CSpritePCX::Load(void* pData, CString strPath, unsigned long nLength)
{
    ASSERT(pData != nullptr);
    ASSERT(!strPath.IsEmpty());
    Reset(true);
    m_strFailure.Empty();
    if (pData == nullptr || nLength == 0 || nLength == 0xFFFFFFFFul)
        return FALSE;

    m_pData = static_cast<const unsigned char*>(pData);
    // The block is the last 769 bytes, so a file needs 128 + 769 = 897 bytes to hold it clear of
    // the header. With 1000 bytes it starts at offset 231.
    m_pVgaPalette = nLength >= kHeaderSize + kVgaPaletteBlock ? m_pData + (nLength - kVgaPaletteBlock) : nullptr;
    // The decoder refuses data too short for a header and a palette, so the header can be read
    // whenever it answers an image.
    std::unique_ptr<PCXIndexedImage> pIndexed;
    const char* pszFailure = nullptr;
    // Comparing the buffers ensures that the picture was decoded from these very bytes; otherwise
    // they are decoded here.
    if (m_pDecoded && m_pDecoded->bDecoded && m_pDecoded->pBytes.get() == pData)
    {
        // Decoded ahead: what the decoder would have said is said now.
        pIndexed = std::move(m_pDecoded->pImage);
        pszFailure = m_pDecoded->pszFailure;
        ReportPCXIndicesDecoding(pszFailure, m_pDecoded->bRunByteAtMarker);
        m_pDecoded = nullptr;
    }
    else
    {
        pIndexed = std::make_unique<PCXIndexedImage>();
        pszFailure = DecodePCXIndices(pData, nLength, *pIndexed);
    }
    if (pszFailure || !pIndexed)
        m_strFailure = FailureReason(pszFailure).c_str();
    else
    {
        m_nVersion = m_pData[kVersion];
        m_nBitsPerPixel = m_pData[kBitsPerPixel];
        m_nPlanes = m_pData[kPlanes];

        // The sizes must be read before AdoptIndexedImage takes the picture away.
        InitSprite(pIndexed->width, pIndexed->height);
        BuildPalette();
        AdoptIndexedImage(std::move(pIndexed));
        SetValid();
    }
    // The bytes are the caller's and go once the load is over.
    m_pData = nullptr;
    m_pVgaPalette = nullptr;
    return IsValid();
}

BOOL CSpritePCX::LoadDecoded(CDecodedArtFile& file)
{
    m_pDecoded = &file;
    LoadFileBytes(file.strPath, file.bRead, file.pBytes.get(), file.nLength);
    // Also covers a load that never took the picture, so no pointer to the caller's file outlives
    // the call.
    m_pDecoded = nullptr;
    return IsValid();
}

// Chooses a colour source first, then fills a local palette and hands it over whole. The early
// returns skip SetPaletteEntries but do not make the load fail.
void CSpritePCX::BuildPalette()
{
    enum Kind
    {
        None,
        Vga,
        Ega,
        Cga,
        Mono
    };
    Kind kind = None;
    // With 4 bits and one plane, version 3 takes the header's 16 colours and version 5 the
    // trailing block. Combinations not listed, such as 2 bits with three planes, stay at None.
    switch (m_nBitsPerPixel)
    {
    case 8:
        kind = m_nPlanes == 1 ? Vga : None;  // three planes of 8 bits are true colour
        break;
    case 4:
        if (m_nPlanes == 1)
            kind = m_nVersion < 5 ? Ega : Vga;
        break;
    case 2:
        if (m_nPlanes == 1)
            kind = m_nVersion < 5 ? Cga : Vga;
        else if (m_nPlanes == 4)
            kind = Ega;
        break;
    case 1:
        if (m_nPlanes == 1)
            kind = Mono;
        else if (m_nPlanes >= 2 && m_nPlanes <= 4)
            kind = Ega;
        break;
    default:
        break;
    }

    tagLOGPALETTE palette;
    InitPalette(&palette);
    switch (kind)
    {
    case None:
        return;
    case Vga:
        // A long enough file may still end in pixel data, which the marker test keeps from being
        // read as colours.
        if (!m_pVgaPalette || m_pVgaPalette[0] != kVgaPaletteMarker)
            return;
        for (int i = 0; i < 256; ++i)
        {
            // Entry 255 takes bytes 766 to 768, the last of the block.
            const unsigned char* rgb = m_pVgaPalette + 1 + i * 3;
            SetEntry(palette, i, rgb[0], rgb[1], rgb[2]);
        }
        break;
    case Ega:
        for (int i = 0; i < 16; ++i)
        {
            const unsigned char* rgb = m_pData + kEgaPalette + i * 3;
            SetEntry(palette, i, rgb[0], rgb[1], rgb[2]);
        }
        break;
    case Cga:
    {
        // The upper four bits are the colour number, whose bits 4, 2 and 1 switch on red, green
        // and blue. Byte 0x60 gives 6, so entry 0 becomes 255, 255, 0.
        const int c = m_pData[kCgaBackground] >> 4;
        const int level = c > 7 ? 128 : 255;
        SetEntry(palette, 0, (c & 4) ? level : 0, (c & 2) ? level : 0, (c & 1) ? level : 0);
        const int choice = m_pData[kCgaForeground];
        const int v = (choice & 0x20) ? 128 : 255;
        if (choice & 0x40)
        {
            SetEntry(palette, 1, 0, v, 0);
            SetEntry(palette, 2, v, 0, 0);
            SetEntry(palette, 3, v, v, 0);
        }
        else
        {
            SetEntry(palette, 1, 0, v, v);
            SetEntry(palette, 2, v, 0, v);
            SetEntry(palette, 3, v, v, v);
        }
        break;
    }
    case Mono:
        // Entry 0 keeps what InitPalette gave it.
        SetEntry(palette, 1, 255, 255, 255);
        break;
    }
    SetPaletteEntries(palette);
}
