/*
 * Checks the radius offset tables, the random generator, the paired key and payload sort, and the
 * integer root and bit count helpers. Two local functions serve as independent models: one
 * rebuilds the offset tables ring by ring, the other performs the sort one key value at a time.
 * The tests compare tables and results with these models entry by entry, so order matters as much
 * as content. Limits such as zero or negative counts and the ends of the int range appear as
 * explicit cases.
 */
#include "gamedata/radius.h"
#include "gamedata/random.h"
#include "gamedata/utils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace
{
// The ring rule the tables were written from.
std::vector<std::pair<int, int>> ringRule()
{
    // The centre and ring 1 are spelled out because ring 1 runs round with its tips in between,
    // while the loop below puts the four tips of a ring last.
    std::vector<std::pair<int, int>> t = {{0, 0}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}};
    for (int r = 2; r <= 8; ++r)
    {
        // Ring r holds the even-sum offsets with |x| + |y| = 2r. Four sides of n - 1 entries plus
        // four tips make 8r: ring 2 has n = 4 and 4 * 3 + 4 = 16 entries. With the nine above, the
        // total up to ring 8 is 289.
        const int n = 2 * r;
        for (int k = 1; k < n; ++k)
            t.emplace_back(k, k - n);
        for (int k = 1; k < n; ++k)
            t.emplace_back(n - k, k);
        for (int k = 1; k < n; ++k)
            t.emplace_back(-k, n - k);
        for (int k = 1; k < n; ++k)
            t.emplace_back(-(n - k), -k);
        t.emplace_back(0, -n);
        t.emplace_back(n, 0);
        t.emplace_back(0, n);
        t.emplace_back(-n, 0);
    }
    return t;
}

// The sweep as it was first designed: every key value of the range, one walk each.
void naiveSweep(int n, int* payload, int* keys, bool descending)
{
    if (n <= 0)
        return;
    int lo = keys[0], hi = keys[0];
    for (int i = 1; i < n; ++i)
    {
        lo = std::min(lo, keys[i]);
        hi = std::max(hi, keys[i]);
    }
    int e = n - 1;
    // Matches collect at the back, so an ascending result takes the highest value first and a
    // descending one the lowest. The span is counted in long long because hi - lo can exceed int.
    for (long long step = 0; step <= (long long)hi - lo; ++step)
    {
        const int v = int(descending ? lo + step : hi - step);
        int i = 0;
        while (i <= e)
        {
            if (keys[i] == v)
            {
                // The element swapped in from the end has not been examined yet, so i stays where
                // it is and the next pass tests it.
                std::swap(keys[i], keys[e]);
                std::swap(payload[i], payload[e]);
                --e;
            }
            else
                ++i;
        }
    }
}
} // namespace

TEST(RadiusTables, MatchTheRingRuleEntryByEntry)
{
    const auto rule = ringRule();
    ASSERT_EQ(rule.size(), size_t(RADIUS_TABLE_SIZE));
    for (int i = 0; i < RADIUS_TABLE_SIZE; ++i)
    {
        EXPECT_EQ(radius_x[i], rule[size_t(i)].first) << "entry " << i;
        EXPECT_EQ(radius_y[i], rule[size_t(i)].second) << "entry " << i;
    }
}

TEST(RadiusTables, EntriesAreUniqueAndRingPrefixesCoverTheirDiamonds)
{
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < RADIUS_TABLE_SIZE; ++i)
        EXPECT_TRUE(seen.insert({radius_x[i], radius_y[i]}).second) << "duplicate entry " << i;
    for (int r = 0; r <= RADIUS_MAX_RING; ++r)
    {
        // g_radius[r] is a prefix length: 1, 9, 25 and so on up to 289. An entry must lie in the
        // diamond of ring r exactly when its index is below that length, which forces the table to
        // be ordered by ring.
        EXPECT_EQ(g_radius[r], (2 * r + 1) * (2 * r + 1));
        for (int i = 0; i < RADIUS_TABLE_SIZE; ++i)
        {
            const bool within = std::abs(radius_x[i]) + std::abs(radius_y[i]) <= 2 * r;
            EXPECT_EQ(within, i < g_radius[r]) << "ring " << r << " entry " << i;
            EXPECT_EQ((radius_x[i] + radius_y[i]) % 2, 0);
        }
    }
}

TEST(RadiusTables, NamedEntriesAndEdgeNeighbours)
{
    const int expected[][2] = {{1, -3}, {2, -2}, {3, -1}, {3, 1}, {2, 2}, {1, 3}, {-1, 3}, {-2, 2},
                               {-3, 1}, {-3, -1}, {-2, -2}, {-1, -3}, {0, -4}, {4, 0}, {0, 4}, {-4, 0}};
    // Ring 2 starts at entry 9, after the centre and the eight entries of ring 1, and ends at
    // entry 24.
    for (int k = 0; k < 16; ++k)
    {
        EXPECT_EQ(radius_x[9 + k], expected[k][0]);
        EXPECT_EQ(radius_y[9 + k], expected[k][1]);
    }
    // The last four entries are the tips of ring 8, one on each half axis.
    EXPECT_EQ(radius_y[285], -16);
    EXPECT_EQ(radius_x[286], 16);
    EXPECT_EQ(radius_y[287], 16);
    EXPECT_EQ(radius_x[288], -16);
    const int card[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    for (int d = 0; d < 4; ++d)
    {
        EXPECT_EQ(cardX[d], card[d][0]);
        EXPECT_EQ(cardY[d], card[d][1]);
    }
}

TEST(RadiusMove, FindsTheFirstEntryWithinN)
{
    // The result is an index below n or -1. Offset (0, -2) is entry 8, so n = 9 finds it and n = 8
    // does not. Offset (1, 0) has an odd sum and matches no entry at any n.
    struct Case
    {
        int dx, dy, n, result;
    } cases[] = {
        {0, 0, 1, 0},    {0, -2, 9, 8},    {0, -2, 8, -1},   {0, -4, 21, -1},  {0, -4, 25, 21},
        {0, 0, 0, -1},   {0, 0, -5, -1},   {1, -1, 9, 1},    {-16, 0, 289, 288},
        // n beyond the table is clamped instead of reading past it
        {-16, 0, 100000, 288}, {17, 1, 100000, -1}, {1, 0, 289, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(radiusMove(c.dx, c.dy, c.n), c.result) << c.dx << "," << c.dy << " n=" << c.n;
}

TEST(RandomOrv3, SequenceFromKnownSeeds)
{
    Random_Orv3 zero(0);
    EXPECT_EQ(zero.get(), 0.0); // state 12345: (12345 >> 16) & 0x7FFF = 0
    EXPECT_EQ(zero.state, 12345u);

    // Reference values of the 32-bit recurrence worked out by hand.
    uint32_t s = 1;
    Random_Orv3 one(1);
    for (int i = 0; i < 1000; ++i)
    {
        s = s * 1103515245u + 12345u;
        const uint32_t r = (s >> 16) & 0x7FFF;
        // Both overloads are mixed on one object to show that each call advances the state exactly
        // once, whichever form is used.
        if (i % 3 == 0)
            EXPECT_EQ(one.get(), r / 32768.0);
        else
            EXPECT_EQ(one.get((unsigned short)(i * 37)), int((uint32_t(i * 37 % 65536) * r) >> 15));
        EXPECT_EQ(one.state, s);
    }

    Random_Orv3 first(1);
    EXPECT_EQ(first.get(32768), 16838); // the first output of seed 1
}

TEST(RandomOrv3, SmallRangesAndWrapAround)
{
    Random_Orv3 r(0xFFFFFFFFu);
    for (int i = 0; i < 100; ++i)
    {
        // A range of 1 still yields 0, since the 15-bit output shifted right by 15 is always 0.
        // For 81 the largest result is (81 * 32767) >> 15 = 80.
        EXPECT_EQ(r.get(1), 0);
        EXPECT_EQ(r.get(0), 0);
        const int v = r.get(81);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 81);
        const double d = r.get();
        EXPECT_GE(d, 0.0);
        EXPECT_LT(d, 1.0);
    }
}

TEST(SweepSort, SmallCases)
{
    int keys[] = {3, 1, 2};
    int payload[] = {30, 10, 20};
    sort(3, payload, keys, false);
    EXPECT_EQ(std::vector<int>(keys, keys + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::vector<int>(payload, payload + 3), (std::vector<int>{10, 20, 30}));
    sort(3, payload, keys, true);
    EXPECT_EQ(std::vector<int>(keys, keys + 3), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(std::vector<int>(payload, payload + 3), (std::vector<int>{30, 20, 10}));

    // Ties are not stable: each match is exchanged with the current end.
    int tk[] = {5, 5, 5, 1};
    // First 5 and 1 change places, giving payload 3, 1, 2, 0. Then the 5 at index 1 is exchanged
    // with the one at index 2, giving 3, 2, 1, 0.
    int tp[] = {0, 1, 2, 3};
    sort(4, tp, tk, false);
    EXPECT_EQ(std::vector<int>(tk, tk + 4), (std::vector<int>{1, 5, 5, 5}));
    EXPECT_EQ(std::vector<int>(tp, tp + 4), (std::vector<int>{3, 2, 1, 0}));

    sort(0, tp, tk, false);
    sort(-1, tp, tk, true);
    EXPECT_EQ(std::vector<int>(tp, tp + 4), (std::vector<int>{3, 2, 1, 0}));
}

TEST(SweepSort, EqualsTheNaiveSweepOnRandomInputsWithTies)
{
    std::mt19937 gen(12345);
    for (int round = 0; round < 3000; ++round)
    {
        const int n = int(gen() % 60);
        // Every third round draws from at most 4 distinct keys, which makes long runs of ties. The
        // payload is the starting index, so comparing it checks the exact order among equal keys.
        const int range = 1 + int(gen() % (round % 3 == 0 ? 4 : 40));
        const int base = int(gen() % 2001) - 1000;
        std::vector<int> keys(static_cast<size_t>(n)), payload(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
        {
            keys[size_t(i)] = base + int(gen() % unsigned(range));
            payload[size_t(i)] = i;
        }
        for (bool descending : {false, true})
        {
            auto k1 = keys, p1 = payload, k2 = keys, p2 = payload;
            naiveSweep(n, p1.data(), k1.data(), descending);
            sort(n, p2.data(), k2.data(), descending);
            ASSERT_EQ(k1, k2) << "round " << round;
            ASSERT_EQ(p1, p2) << "round " << round << (descending ? " descending" : " ascending");
        }
    }
}

TEST(SweepSort, HandlesKeyRangesBeyondInt)
{
    // The naive sweep would take 2^32 steps here; the result must still be sorted.
    int keys[] = {INT32_MAX, INT32_MIN, 0, INT32_MAX, INT32_MIN};
    int payload[] = {0, 1, 2, 3, 4};
    sort(5, payload, keys, false);
    EXPECT_EQ(std::vector<int>(keys, keys + 5), (std::vector<int>{INT32_MIN, INT32_MIN, 0, INT32_MAX, INT32_MAX}));
    EXPECT_EQ(std::vector<int>(payload, payload + 5), (std::vector<int>{1, 4, 2, 3, 0}));
}

TEST(QuickRoot, Values)
{
    // A negative argument comes back unchanged. The last case is the largest root that fits: 46340
    // squared is 2147395600, and 46341 squared is already above INT32_MAX.
    const int cases[][2] = {{-7, -7}, {0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {100, 10}, {5000, 70}, {32768, 181},
                            {INT32_MAX, 46340}};
    for (const auto& c : cases)
        EXPECT_EQ(quick_root(c[0]), c[1]) << c[0];
    for (int n = 2; n < 70000; ++n)
    {
        const long long r = quick_root(n);
        ASSERT_TRUE(r * r <= n && (r + 1) * (r + 1) > n) << n;
    }
}

TEST(BitCount, Values)
{
    EXPECT_EQ(bit_count(0), 0);
    EXPECT_EQ(bit_count(1), 1);
    EXPECT_EQ(bit_count(-1), 32);
    EXPECT_EQ(bit_count(INT32_MIN), 1);
    EXPECT_EQ(bit_count(0x0F0F), 8);
}
