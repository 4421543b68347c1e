/*
 * Keeps a doubly linked list whose nodes are cut from raw blocks instead of being allocated one by
 * one. Insertions take a node from NewNode, then hook up the neighbours and the list ends;
 * removals unhook the node first and hand it to FreeNode for reuse. When the count falls to zero,
 * RemoveAll gives back the blocks themselves. A POSITION is simply a node's address, so it holds
 * until that node is removed or the list is emptied.
 */
#include "framework/core/ptr_list.h"

#include <cstdlib>
#include <new>

#include "framework/core/diagnostics.h"

CPlex* CPlex::Create(CPlex*& pHead, UINT nMax, UINT cbElement)
{
    ASSERT(nMax > 0 && cbElement > 0);
    if (nMax == 0 || cbElement == 0)
        return nullptr;
    // Widening nMax first makes the product a size_t calculation. With 8-byte pointers, ten
    // 24-byte nodes and the 8-byte header give 248 bytes.
    const size_t nBytes = sizeof(CPlex) + static_cast<size_t>(nMax) * cbElement;
    CPlex* p = static_cast<CPlex*>(::operator new(nBytes));
    p->pNext = pHead;
    pHead = p;
    return p;
}

void CPlex::FreeDataChain()
{
    CPlex* p = this;
    while (p != nullptr) {
        // Read before the delete, since the link lies inside the block being freed.
        CPlex* pNext = p->pNext;
        ::operator delete(p);
        p = pNext;
    }
}

IMPLEMENT_DYNAMIC(CPtrList, CObject)

CPtrList::CPtrList(int nBlockSize)
    : m_pNodeHead(nullptr), m_pNodeTail(nullptr), m_nCount(0), m_pNodeFree(nullptr), m_pBlocks(nullptr),
      m_nBlockSize(nBlockSize)
{
    ASSERT(nBlockSize > 0);
    // NewNode needs at least one node per block, or its free list would still be empty after a
    // refill.
    if (m_nBlockSize <= 0)
        m_nBlockSize = 10;
}

CPtrList::~CPtrList()
{
    RemoveAll();
    ASSERT(m_nCount == 0);
}

void CPtrList::RemoveAll()
{
    m_nCount = 0;
    // The free list points into the blocks too, so it must be dropped with them; otherwise NewNode
    // would hand out freed memory.
    m_pNodeHead = m_pNodeTail = m_pNodeFree = nullptr;
    if (m_pBlocks != nullptr)
        m_pBlocks->FreeDataChain();
    m_pBlocks = nullptr;
}

// Takes the first free node, refilling from a new block when there is none. Only the node's own
// links are set; the caller must point the neighbours and the list ends at it. Because callers do
// that afterwards, a throwing allocation leaves the list as it was.
CPtrList::CNode* CPtrList::NewNode(CNode* pPrev, CNode* pNext)
{
    if (m_pNodeFree == nullptr) {
        CPlex* pNewBlock = CPlex::Create(m_pBlocks, static_cast<UINT>(m_nBlockSize), sizeof(CNode));
        // Pushed from the last node to the first, so the first node of the block goes out first.
        CNode* pNode = static_cast<CNode*>(pNewBlock->data()) + (m_nBlockSize - 1);
        // With a block size of 3, nodes 2, 1 and 0 are pushed in turn, leaving the free list as 0,
        // 1, 2.
        for (int i = m_nBlockSize - 1; i >= 0; i--, pNode--) {
            ::new (static_cast<void*>(pNode)) CNode{m_pNodeFree, nullptr, nullptr};
            m_pNodeFree = pNode;
        }
    }
    CNode* pNode = m_pNodeFree;
    m_pNodeFree = m_pNodeFree->pNext;
    pNode->pPrev = pPrev;
    pNode->pNext = pNext;
    m_nCount++;
    ASSERT(m_nCount > 0);
    pNode->data = nullptr;
    return pNode;
}

// The caller must already have unlinked the node and copied out any data it wants: freeing the
// last node in use releases every block, this node's included.
void CPtrList::FreeNode(CNode* pNode)
{
    pNode->pNext = m_pNodeFree;
    m_pNodeFree = pNode;
    m_nCount--;
    ASSERT(m_nCount >= 0);
    if (m_nCount == 0)
        RemoveAll();
}

void* CPtrList::GetHead() const
{
    ASSERT(m_pNodeHead != nullptr);
    return m_pNodeHead != nullptr ? m_pNodeHead->data : nullptr;
}

void* CPtrList::GetTail() const
{
    ASSERT(m_pNodeTail != nullptr);
    return m_pNodeTail != nullptr ? m_pNodeTail->data : nullptr;
}

POSITION CPtrList::AddHead(void* newElement)
{
    CNode* pNewNode = NewNode(nullptr, m_pNodeHead);
    pNewNode->data = newElement;
    if (m_pNodeHead != nullptr)
        m_pNodeHead->pPrev = pNewNode;
    else
        m_pNodeTail = pNewNode;
    m_pNodeHead = pNewNode;
    return reinterpret_cast<POSITION>(pNewNode);
}

POSITION CPtrList::AddTail(void* newElement)
{
    CNode* pNewNode = NewNode(m_pNodeTail, nullptr);
    pNewNode->data = newElement;
    if (m_pNodeTail != nullptr)
        m_pNodeTail->pNext = pNewNode;
    else
        m_pNodeHead = pNewNode;
    m_pNodeTail = pNewNode;
    return reinterpret_cast<POSITION>(pNewNode);
}

POSITION CPtrList::InsertBefore(POSITION position, void* newElement)
{
    if (position == nullptr)
        return AddHead(newElement);
    CNode* pOldNode = reinterpret_cast<CNode*>(position);
    CNode* pNewNode = NewNode(pOldNode->pPrev, pOldNode);
    pNewNode->data = newElement;
    if (pOldNode->pPrev != nullptr)
        pOldNode->pPrev->pNext = pNewNode;
    else
        m_pNodeHead = pNewNode;
    pOldNode->pPrev = pNewNode;
    return reinterpret_cast<POSITION>(pNewNode);
}

POSITION CPtrList::InsertAfter(POSITION position, void* newElement)
{
    if (position == nullptr)
        return AddTail(newElement);
    CNode* pOldNode = reinterpret_cast<CNode*>(position);
    CNode* pNewNode = NewNode(pOldNode, pOldNode->pNext);
    pNewNode->data = newElement;
    if (pOldNode->pNext != nullptr)
        pOldNode->pNext->pPrev = pNewNode;
    else
        m_pNodeTail = pNewNode;
    pOldNode->pNext = pNewNode;
    return reinterpret_cast<POSITION>(pNewNode);
}

void* CPtrList::RemoveHead()
{
    ASSERT(m_pNodeHead != nullptr);
    if (m_pNodeHead == nullptr)
        return nullptr;
    CNode* pOldNode = m_pNodeHead;
    // Copied now, as FreeNode may release the memory the node lies in.
    void* returnValue = pOldNode->data;
    m_pNodeHead = pOldNode->pNext;
    if (m_pNodeHead != nullptr)
        m_pNodeHead->pPrev = nullptr;
    else
        m_pNodeTail = nullptr;
    FreeNode(pOldNode);
    return returnValue;
}

void* CPtrList::RemoveTail()
{
    ASSERT(m_pNodeTail != nullptr);
    if (m_pNodeTail == nullptr)
        return nullptr;
    CNode* pOldNode = m_pNodeTail;
    void* returnValue = pOldNode->data;
    m_pNodeTail = pOldNode->pPrev;
    if (m_pNodeTail != nullptr)
        m_pNodeTail->pNext = nullptr;
    else
        m_pNodeHead = nullptr;
    FreeNode(pOldNode);
    return returnValue;
}

void CPtrList::RemoveAt(POSITION position)
{
    if (position == nullptr)
        return;
    CNode* pOldNode = reinterpret_cast<CNode*>(position);
    // For a sole node both this test and the tail test hold, so head and tail become NULL and no
    // neighbour is touched.
    if (pOldNode == m_pNodeHead)
        m_pNodeHead = pOldNode->pNext;
    else
        pOldNode->pPrev->pNext = pOldNode->pNext;
    if (pOldNode == m_pNodeTail)
        m_pNodeTail = pOldNode->pPrev;
    else
        pOldNode->pNext->pPrev = pOldNode->pPrev;
    FreeNode(pOldNode);
}

void*& CPtrList::GetNext(POSITION& rPosition)
{
    CNode* pNode = reinterpret_cast<CNode*>(rPosition);
    ASSERT(pNode != nullptr);
    if (pNode == nullptr) {
        // Cleared each time, so a value written through an earlier scratch reference is not read
        // back.
        m_pScratch = nullptr;
        return m_pScratch;
    }
    // Advanced before returning, so a caller that kept the old position may remove that node and
    // carry on from rPosition. At the last node it becomes NULL, which ends a loop.
    rPosition = reinterpret_cast<POSITION>(pNode->pNext);
    return pNode->data;
}

void* CPtrList::GetNext(POSITION& rPosition) const
{
    return const_cast<CPtrList*>(this)->GetNext(rPosition);
}

void*& CPtrList::GetPrev(POSITION& rPosition)
{
    CNode* pNode = reinterpret_cast<CNode*>(rPosition);
    ASSERT(pNode != nullptr);
    if (pNode == nullptr) {
        m_pScratch = nullptr;
        return m_pScratch;
    }
    rPosition = reinterpret_cast<POSITION>(pNode->pPrev);
    return pNode->data;
}

void* CPtrList::GetPrev(POSITION& rPosition) const
{
    return const_cast<CPtrList*>(this)->GetPrev(rPosition);
}

void*& CPtrList::GetAt(POSITION position)
{
    CNode* pNode = reinterpret_cast<CNode*>(position);
    ASSERT(pNode != nullptr);
    if (pNode == nullptr) {
        m_pScratch = nullptr;
        return m_pScratch;
    }
    return pNode->data;
}

void* CPtrList::GetAt(POSITION position) const
{
    return const_cast<CPtrList*>(this)->GetAt(position);
}

void CPtrList::SetAt(POSITION pos, void* newElement)
{
    CNode* pNode = reinterpret_cast<CNode*>(pos);
    ASSERT(pNode != nullptr);
    if (pNode != nullptr)
        pNode->data = newElement;
}

POSITION CPtrList::Find(void* searchValue, POSITION startAfter) const
{
    CNode* pNode = reinterpret_cast<CNode*>(startAfter);
    // A NULL start means the head, so passing a failed result back in searches from the beginning
    // again. In A, B, A, successive searches for A find index 0, then 2, then nothing.
    pNode = pNode == nullptr ? m_pNodeHead : pNode->pNext;
    for (; pNode != nullptr; pNode = pNode->pNext) {
        if (pNode->data == searchValue)
            return reinterpret_cast<POSITION>(pNode);
    }
    return nullptr;
}

POSITION CPtrList::FindIndex(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CNode* pNode = m_pNodeHead;
    while (nIndex-- > 0)
        pNode = pNode->pNext;
    return reinterpret_cast<POSITION>(pNode);
}

int CPtrList::GetBlockCount() const
{
    int n = 0;
    for (const CPlex* p = m_pBlocks; p != nullptr; p = p->pNext)
        n++;
    return n;
}

// Eleven adds to a new list with block size 10 give two blocks and nine free nodes here.
int CPtrList::GetFreeCount() const
{
    int n = 0;
    for (const CNode* p = m_pNodeFree; p != nullptr; p = p->pNext)
        n++;
    return n;
}

void CPtrList::AssertValid() const
{
    CObject::AssertValid();
    // Checks only that the ends agree with the count; the links between them are not walked.
    if (m_nCount == 0) {
        ASSERT(m_pNodeHead == nullptr);
        ASSERT(m_pNodeTail == nullptr);
    } else {
        ASSERT(m_pNodeHead != nullptr);
        ASSERT(m_pNodeTail != nullptr);
    }
}

void CPtrList::Dump(CDumpContext&) const
{
}
