#pragma once
// A read of a few bytes from a C stream at the cost of a copy. The scenario loaders read tens of
// thousands of short records, each through two small reads; fread spends far more on its lock
// and its general path than on the bytes. Bytes the stream already holds in its buffer are taken
// from there, as getc_unlocked takes a character; the rest is read by fread as before.
//
// Only for a stream that one thread uses at a time (each document's streams are its own). The
// result, the stream's position and its end-of-file and error marks are those fread would give.
#include <cstddef>
#include <cstdio>
#include <cstring>

inline size_t StreamRead(void* pv, size_t nBytes, FILE* pStream)
{
    if (nBytes == 0)
        return 0;
#if defined(__GLIBC__)
    // The two fields glibc's own getc_unlocked reads. A stream that is writing, or has not read
    // yet, holds no buffered input (they are equal then), and its read goes to fread.
    const size_t nBuffered = size_t(pStream->_IO_read_end - pStream->_IO_read_ptr);
    if (nBytes <= nBuffered)
    {
        std::memcpy(pv, pStream->_IO_read_ptr, nBytes);
        pStream->_IO_read_ptr += nBytes;
        return nBytes;
    }
#endif
    return std::fread(pv, 1, nBytes, pStream);
}

// The next nBytes of the stream where its buffer holds them, without reading them: valid until
// the stream is next read, sought or closed. nullptr when the buffer does not hold them all (or
// on a stream whose buffer cannot be looked at); then nothing is learned and the caller reads.
inline const unsigned char* StreamPeekBuffered(FILE* pStream, size_t nBytes)
{
#if defined(__GLIBC__)
    if (nBytes <= size_t(pStream->_IO_read_end - pStream->_IO_read_ptr))
        return reinterpret_cast<const unsigned char*>(pStream->_IO_read_ptr);
#endif
    return nullptr;
}

// Passes over nBytes that StreamPeekBuffered has just shown, as a read of them would.
inline void StreamSkipBuffered(FILE* pStream, size_t nBytes)
{
#if defined(__GLIBC__)
    pStream->_IO_read_ptr += nBytes;
#endif
}
