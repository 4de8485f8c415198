#include "editor/row_count_tree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lines appended in bulk give the same tree as building it from every line:
// the nodes reaching back into the earlier lines are the ones that can go wrong.
TEST(RowCountTree, AppendingManyLinesMatchesBuildingThemAtOnce)
{
    for (const Integer known : {0, 1, 2, 3, 5, 8, 13, 16, 31}) {
        for (const Integer added : {1, 2, 7, 16, 33}) {
            std::vector<Integer> rows;
            for (Integer l = 0; l < known; ++l)
                rows.push_back(1 + l % 4);
            TRowCountTree tree;
            tree.Assign(rows);
            tree.Append(3, added);
            rows.insert(rows.end(), size_t(added), 3);
            ASSERT_EQ(tree.Count(), Integer(rows.size()));
            Integer before = 0;
            for (Integer l = 0; l <= Integer(rows.size()); ++l) {
                ASSERT_EQ(tree.RowsBefore(l), before) << known << " + " << added << ", line " << l;
                if (l < Integer(rows.size())) {
                    const TRowCountTree::TFound found = tree.FindRow(before + rows[size_t(l)] - 1);
                    ASSERT_EQ(found.Line, l) << known << " + " << added;
                    ASSERT_EQ(found.FirstRow, before);
                    before += rows[size_t(l)];
                }
            }
        }
    }
}

} // namespace
