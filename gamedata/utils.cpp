#include "gamedata/utils.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

// The sort was designed as a sweep over every key value from one end of the key range to the
// other: for value v, walk i up from 0 while i <= e and, when keys[i] == v, exchange entry i
// with entry e, lower e and look at i again. That costs n * (key range), far too much for the
// start-site scores (values around 1,000,000 over up to 32768 tiles). The result is reproduced
// exactly here: a value that does not occur changes nothing, and within one value's sweep the
// only entries that matter are the positions holding v (found from a per-key position list)
// and the end pointer. Entries between them are skipped without being looked at.
void sort(int n, int* payload, int* keys, bool descending)
{
    if (n <= 0 || payload == nullptr || keys == nullptr)
        return;

    // slots: the positions of every entry, grouped by key, the groups ascending by key.
    std::vector<int> slots(static_cast<size_t>(n));
    std::iota(slots.begin(), slots.end(), 0);
    std::stable_sort(slots.begin(), slots.end(), [keys](int a, int b) { return keys[a] < keys[b]; });
    std::vector<int> slotOf(static_cast<size_t>(n));
    for (int s = 0; s < n; ++s)
        slotOf[size_t(slots[size_t(s)])] = s;

    std::vector<std::pair<int, int>> groups; // [first slot, end slot)
    for (int s = 0; s < n;)
    {
        int t = s + 1;
        while (t < n && keys[slots[size_t(t)]] == keys[slots[size_t(s)]])
            ++t;
        groups.emplace_back(s, t);
        s = t;
    }

    int e = n - 1;
    const int numGroups = int(groups.size());
    for (int g = 0; g < numGroups; ++g)
    {
        const auto [first, last] = groups[size_t(descending ? g : numGroups - 1 - g)];
        int* bucket = slots.data() + first;
        const int count = last - first;
        const int v = keys[bucket[0]];
        // Entries of this key moved by earlier sweeps broke the bucket's order.
        std::sort(bucket, bucket + count);

        int i = 0;
        for (int b = 0; b < count; ++b)
        {
            if (bucket[b] < i)
                continue;
            i = bucket[b];
            if (i > e)
                break;
            do
            {
                if (i != e)
                {
                    std::swap(keys[i], keys[e]);
                    std::swap(payload[i], payload[e]);
                    if (keys[i] != v)
                    {
                        // An entry of a later key moved from e to i: keep its slot true.
                        const int s = slotOf[size_t(e)];
                        slots[size_t(s)] = i;
                        slotOf[size_t(i)] = s;
                    }
                }
                --e;
            } while (i <= e && keys[i] == v);
            ++i;
        }
    }
}

int quick_root(int n)
{
    if (n <= 1)
        return n;
    int x = n >> 1;
    for (;;)
    {
        const int y = (x + n / x) >> 1;
        if (y >= x)
            return x;
        x = y;
    }
}

int bit_count(int32_t v)
{
    uint32_t u = uint32_t(v);
    int count = 0;
    while (u != 0)
    {
        count += int(u & 1u);
        u >>= 1;
    }
    return count;
}
