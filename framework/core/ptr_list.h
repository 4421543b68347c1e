#pragma once
// CPtrList: a doubly linked list of untyped pointers. Nodes come from blocks (CPlex) of a fixed
// number of nodes and are recycled through a free list; a list that becomes empty frees all its
// blocks. It never owns what its pointers point at. A position is a node of the list (NULL:
// none); positions handed in must come from this list.
#include "framework/core/object.h"

struct __POSITION {};
typedef __POSITION* POSITION;

// The header of one raw block: the next (older) block, then room for the elements.
struct CPlex {
    CPlex* pNext;

    void* data() { return this + 1; }
    // Allocates a block for nMax elements of cbElement bytes and links it in front of pHead.
    static CPlex* Create(CPlex*& pHead, UINT nMax, UINT cbElement);
    // Frees this block and every block after it.
    void FreeDataChain();
};

class CPtrList : public CObject {
    DECLARE_DYNAMIC(CPtrList)
public:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        void* data;
    };

    explicit CPtrList(int nBlockSize = 10);
    ~CPtrList() override;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // On an empty list these fail a check and answer NULL.
    void* GetHead() const;
    void* GetTail() const;
    void* RemoveHead();
    void* RemoveTail();

    POSITION GetHeadPosition() const { return reinterpret_cast<POSITION>(m_pNodeHead); }
    POSITION GetTailPosition() const { return reinterpret_cast<POSITION>(m_pNodeTail); }
    // The node's data; the position moves on to the next (previous) node. A NULL position
    // fails a check and answers NULL.
    void*& GetNext(POSITION& rPosition);
    void* GetNext(POSITION& rPosition) const;
    void*& GetPrev(POSITION& rPosition);
    void* GetPrev(POSITION& rPosition) const;
    void*& GetAt(POSITION position);
    void* GetAt(POSITION position) const;
    void SetAt(POSITION pos, void* newElement);

    POSITION AddHead(void* newElement);
    POSITION AddTail(void* newElement);
    POSITION InsertBefore(POSITION position, void* newElement);
    POSITION InsertAfter(POSITION position, void* newElement);
    // A NULL position does nothing.
    void RemoveAt(POSITION position);
    // Empties the list and frees every block.
    void RemoveAll();

    // The first node after startAfter (or from the head) whose data is searchValue, or NULL.
    POSITION Find(void* searchValue, POSITION startAfter = nullptr) const;
    // The node at a zero-based index, or NULL.
    POSITION FindIndex(int nIndex) const;

    // Blocks and recycled nodes the list holds (for checks of its memory use).
    int GetBlockCount() const;
    int GetFreeCount() const;

    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;

protected:
    CNode* NewNode(CNode* pPrev, CNode* pNext);
    void FreeNode(CNode* pNode);

    CNode* m_pNodeHead;
    CNode* m_pNodeTail;
    int m_nCount;
    CNode* m_pNodeFree;
    CPlex* m_pBlocks;
    int m_nBlockSize;

private:
    // Answered by the accessors after a failed check, so that no caller writes through NULL.
    void* m_pScratch = nullptr;
};
