#include "platform/LineList.h"
#include "platform/PlocharError.h"
#include "support/LinesOf.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Lines = std::vector<std::string>;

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
    LineList list(LineList::Kind::ListBox);
    list.add("a");
    list.add("b");
    list.add("c");
    list.insert(1, "x");
    EXPECT_EQ(LinesOf(list), (Lines{"a", "x", "b", "c"}));
    list.move(0, 3);
    EXPECT_EQ(LinesOf(list), (Lines{"x", "b", "c", "a"}));
    list.move(3, 1);
    EXPECT_EQ(LinesOf(list), (Lines{"x", "a", "b", "c"}));
    list.deleteAt(2);
    EXPECT_EQ(LinesOf(list), (Lines{"x", "a", "c"}));

    LineList other(LineList::Kind::HiddenText, {"p", "q"});
    list.appendAll(other);
    EXPECT_EQ(LinesOf(list), (Lines{"x", "a", "c", "p", "q"}));
    list.appendAll(list);
    EXPECT_EQ(list.count(), 10);
    list.replaceAll(other);
    EXPECT_EQ(LinesOf(list), (Lines{"p", "q"}));
    list.clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(LineList, ListBoxKindFailsOutsideAndIgnoresDeletingAtTheCount)
{
    LineList list(LineList::Kind::ListBox, {"a", "b"});
    EXPECT_EQ(errorOf([&] { list.get(2); }), "List index out of bounds (2)");
    EXPECT_EQ(errorOf([&] { list.get(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(errorOf([&] { list.move(0, 2); }), "List index out of bounds (2)");
    list.deleteAt(2);
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b"}));
}

TEST(LineList, HiddenTextKindGivesAnEmptyLineOutside)
{
    LineList list(LineList::Kind::HiddenText, {"a"});
    EXPECT_EQ(list.get(1), "");
    EXPECT_EQ(list.get(-1), "");
    EXPECT_EQ(list.get(0), "a");
}

TEST(LineList, HiddenTextCountsNoEmptyLineAfterAFinalLineBreak)
{
    const struct { const char* tag; std::string text; Lines lines; } rows[] = {
        {"empty text", "", {}},
        {"one line without break", "[1;2]", {"[1;2]"}},
        {"final CR LF", "[1;2]\r\n", {"[1;2]"}},
        {"extra CR LF", "[1;2]\r\n\r\n", {"[1;2]", ""}},
        {"only CR LF", "\r\n", {""}},
        {"LF alone ends a line", "a\nb\n", {"a", "b"}},
        {"lone CR stays in its line", "a\rb\r\n", {"a\rb"}},
        {"CR before CR LF stays", "a\r\r\n", {"a\r"}},
        {"empty lines inside count", "a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& row : rows) {
        LineList list;
        list.setText(row.text);
        EXPECT_EQ(LinesOf(list), row.lines) << row.tag;
    }
}

TEST(LineList, ExchangeHandsBackTheHeldLinesWithoutCopyingThem)
{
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
    LineList list(LineList::Kind::ListBox, {longLine, "b"});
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
