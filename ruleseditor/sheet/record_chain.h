#pragma once
// Chains of references within one list (an improvement's required improvement, a unit type's
// upgrade): would choosing nChosen as nCurrent's next link close a loop? The walk reads the
// stored links, ends at -1 or at a link outside the list (a malformed file's), and takes at most
// as many steps as the list has records, so a loop stored elsewhere ends it too.

// TRUE when the chain from nChosen comes back to nCurrent; nPrevious is then the record whose link
// is nCurrent (nCurrent itself when nChosen is nCurrent).
template <class Link>
bool ChainReturnsTo(int nCurrent, int nChosen, int nCount, Link link, int& nPrevious)
{
    nPrevious = nCurrent;
    int nNext = nChosen;
    for (int nSteps = 0; nSteps < nCount && nNext >= 0 && nNext < nCount; ++nSteps)
    {
        if (nNext == nCurrent)
            return true;
        nPrevious = nNext;
        nNext = link(nNext);
    }
    return false;
}
