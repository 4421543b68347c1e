#include "editor/mapview/art_decoding.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <system_error>
#include <thread>

void DecodeArtFiles(std::vector<CDecodedArtFile>& files, unsigned nThreads)
{
    std::atomic<size_t> next{0};
    // Each file is taken by one thread only, which writes nothing but that file's results.
    auto work = [&files, &next] {
        for (size_t i = next++; i < files.size(); i = next++)
        {
            CDecodedArtFile& file = files[i];
            if (!file.bRead || file.nLength == 0 || !file.pBytes)
                continue;
            // Without memory for it the file is left to its sheet's own load.
            file.pImage.reset(new (std::nothrow) PCXIndexedImage);
            if (!file.pImage)
                continue;
            file.pszFailure = DecodePCXIndicesQuietly(file.pBytes.get(), static_cast<unsigned long>(file.nLength),
                                                      *file.pImage, file.bRunByteAtMarker);
            file.bDecoded = true;
        }
    };
    if (nThreads == 0)
        nThreads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> helpers;
    for (unsigned n = 1; n < nThreads && n < files.size(); ++n)
    {
        try
        {
            helpers.emplace_back(work);
        }
        catch (const std::system_error&)
        {
            break;  // the threads started so far, and this one, do the rest
        }
    }
    work();
    for (std::thread& helper : helpers)
        helper.join();
}
