/*
 * Exercises a list of lines through its edits, its range errors and its exchange of the whole
 * contents. Edits are checked by reading the list back after each group, and the exchange also by
 * an observer that counts resets and by the address of the held text.
 */
#include "platform/LineList.h"
#include "platform/PlocharError.h"
#include "support/LinesOf.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Lines = std::vector<std::string>;

// Gives the message of the PlocharError thrown by the action, or "(no error)" when it returns
// normally.
std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const PlocharError& error) {
        return error.message();
    }
    return "(no error)";
}

TEST(LineList, EditsKeepTheOrderOfTheOtherLines)
{
    LineList list;
    list.insert(0, "a");
    list.insert(1, "c");
    list.insert(1, "b");
    list.insert(1, "x");
    EXPECT_EQ(LinesOf(list), (Lines{"a", "x", "b", "c"}));
    // The target is the line's index after the move: "a" goes from 0 to 3 and ends up last.
    list.move(0, 3);
    EXPECT_EQ(LinesOf(list), (Lines{"x", "b", "c", "a"}));
    list.move(3, 1);
    EXPECT_EQ(LinesOf(list), (Lines{"x", "a", "b", "c"}));
    list.deleteAt(2);
    EXPECT_EQ(LinesOf(list), (Lines{"x", "a", "c"}));

    const LineList other({"p", "q"});
    list.append(other.store());
    EXPECT_EQ(LinesOf(list), (Lines{"x", "a", "c", "p", "q"}));
    // The list is appended to itself, so its source grows while it is read; the five lines must
    // become exactly ten.
    list.append(list.store());
    EXPECT_EQ(list.count(), 10);
    list.replaceAll(LineStore(other.store()));
    EXPECT_EQ(LinesOf(list), (Lines{"p", "q"}));
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(LineList, FailsOutsideAndIgnoresDeletingAtTheCount)
{
    LineList list({"a", "b"});
    EXPECT_EQ(errorOf([&] { list.get(2); }), "List index out of bounds (2)");
    EXPECT_EQ(errorOf([&] { list.get(-1); }), "List index out of bounds (-1)");
    // With two lines, index 2 is no valid target for a move, although deleting there is ignored
    // just below.
    EXPECT_EQ(errorOf([&] { list.move(0, 2); }), "List index out of bounds (2)");
    list.deleteAt(2);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
}

TEST(LineList, ExchangeHandsBackTheHeldLinesWithoutCopyingThem)
{
    // An exchange has to be announced as one reset; a notice of an insert, delete or move fails
    // the test.
    struct Resets : LineListObserver {
        int before = 0, after = 0;
        void aboutToInsert(int, int) override { ADD_FAILURE() << "insert"; }
        void inserted() override {}
        void aboutToDelete(int, int) override { ADD_FAILURE() << "delete"; }
        void deleted() override {}
        void aboutToMove(int, int) override { ADD_FAILURE() << "move"; }
        void moved() override {}
        void aboutToReset() override { ++before; }
        void reset() override { ++after; }
    } resets;
    const std::string longLine(100, '7');  // longer than any small-string buffer
    LineList list({longLine, "b"});
    // Taken before the exchange, to show afterwards that the returned store holds the same bytes
    // and not a copy.
    const char* const held = list.get(0).data();
    list.setObserver(&resets);
    const LineStore previous = list.exchange(LineStore(Lines{"x"}));
    EXPECT_EQ(Lines(previous.begin(), previous.end()), (Lines{longLine, "b"}));
    EXPECT_EQ(static_cast<const void*>(previous.get(0).data()), static_cast<const void*>(held));
    EXPECT_EQ(LinesOf(list), Lines{"x"});
    EXPECT_EQ(resets.before, 1);
    EXPECT_EQ(resets.after, 1);
    list.setObserver(nullptr);
}

}  // namespace
