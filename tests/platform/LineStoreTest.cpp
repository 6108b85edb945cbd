/*
 * Tests a store that keeps many lines in one buffer, against simpler models of the same behaviour.
 * Splitting a text is compared with ForEachLine, and random edits with a vector of strings.
 * Besides the contents, the tests check that a text's buffer is taken over instead of copied and
 * that the memory held stays close to the size of the text.
 */
#include "platform/LineStore.h"
#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

Lines LinesOf(const LineStore& store) { return {store.begin(), store.end()}; }

ByteBuffer BufferOf(std::string_view text)
{
    ByteBuffer buffer;
    buffer.reserve(text.size());
    buffer.insert(0, text);
    return buffer;
}

TEST(LineStore, TakesATextApartInItsOwnBufferAsTheLineRuleSays)
{
    // Mixes \n, \r\n and lone \r, with and without an end on the last line. The text with a zero
    // byte needs the s suffix; as a plain literal it would be cut off there.
    const std::vector<std::string> texts{"",
                                         "\n",
                                         "\r\n",
                                         "a",
                                         "a\n",
                                         "a\r\n",
                                         "a\r\nb",
                                         "a\n\nb\n",
                                         "\r",
                                         "a\rb\r\n",
                                         "\r\r\n",
                                         "[1;2]\r\n[3;\r4]\r\n\0x\xEF\n\n"s,
                                         "[;]\r\n[;]\r\n[;]\r\n",
                                         "no end\r\n\r\nlast"};
    for (const std::string& text : texts) {
        Lines expected;
        // ForEachLine sets the expected lines; the callback returns true to go on to the next one.
        ForEachLine(text, [&expected](std::string_view line) {
            expected.emplace_back(line);
            return true;
        });
        ByteBuffer buffer = BufferOf(text);
        // Noted before the buffer is moved away. The first line must start at this very address,
        // which a copied text would not.
        const char* const bytes = buffer.data();
        const LineStore store = LineStore::FromText(std::move(buffer));
        EXPECT_EQ(LinesOf(store), expected) << testing::PrintToString(text);
        if (!store.empty()) {
            EXPECT_EQ(static_cast<const void*>(store.get(0).data()), static_cast<const void*>(bytes)) << "copied";
        }
    }
}

TEST(LineStore, HoldsAShortLineInItsBytesAndFourMore)
{
    // A file of "[;]" lines holds 5 bytes a line; the store keeps its buffer and 4 bytes of offset.
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "[;]\r\n";
    const LineStore store = LineStore::FromText(BufferOf(text));
    ASSERT_EQ(store.count(), 100000u);
    // For 100000 lines the text has 500000 bytes, so the store may hold at most 500000 + 400000 +
    // 64 = 900064. Spare capacity kept from splitting would break this limit.
    EXPECT_LE(store.heldBytes(), text.size() + 4 * store.count() + 64);
}

// Every edit against the same edits on a vector of strings, with lines taken from the store itself
// (whose buffer may move while they are copied in).
TEST(LineStore, EditsMatchAVectorOfStrings)
{
    // A fixed seed, so that a failing round and step can be run again with the same library.
    std::mt19937 random(42);
    for (int round = 0; round < 20; ++round) {
        LineStore store;
        Lines model;
        for (int step = 0; step < 400; ++step) {
            // The bound is included: pick(model.size()) may give the place after the last line,
            // for inserting, while pick(model.size() - 1) gives an existing line. The latter needs
            // a model that is not empty, or the subtraction would wrap round.
            const auto pick = [&](size_t bound) { return std::uniform_int_distribution<size_t>(0, bound)(random); };
            // Every fourth round, from round 0, has lines of up to 300 characters, the others of
            // up to 12; a length of 0 gives an empty line.
            const std::string fresh(pick(round % 4 == 0 ? 300 : 12), static_cast<char>('a' + step % 26));
            // Seven equally likely outcomes, 0 to 6. Two of them insert a fresh line, so the store
            // tends to grow and the other edits have lines to work on.
            switch (pick(6)) {
            case 0:
            case 1: {
                const size_t at = pick(model.size());
                store.insert(at, fresh);
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), fresh);
                break;
            }
            case 2:
                if (!model.empty()) {
                    const size_t from = pick(model.size() - 1), at = pick(model.size());
                    // Copied first, since inserting into the vector may move the string it comes
                    // from.
                    const std::string line = model[from];
                    store.insert(at, store.get(from));
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), line);
                }
                break;
            case 3:
                if (!model.empty()) {
                    const size_t at = pick(model.size() - 1);
                    store.erase(at);
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
            case 4:
                if (!model.empty()) {
                    const size_t from = pick(model.size() - 1), to = pick(model.size() - 1);
                    store.move(from, to);
                    std::string line = model[from];
                    model.erase(model.begin() + static_cast<std::ptrdiff_t>(from));
                    // The target counts after the line is taken out: moving 0 to 2 in a, b, c
                    // gives b, c, a.
                    model.insert(model.begin() + static_cast<std::ptrdiff_t>(to), line);
                }
                break;
            case 5: {
                // Between none and five lines, but not more than there are. The copy is taken
                // before the drop and must keep its lines after it.
                const size_t count = pick(std::min<size_t>(model.size(), 5));
                const LineStore last = store.copyLast(count);
                store.dropLast(count);
                const Lines expectedLast(model.end() - static_cast<std::ptrdiff_t>(count), model.end());
                model.resize(model.size() - count);
                ASSERT_EQ(LinesOf(last), expectedLast);
                break;
            }
            default:
                // Appending the store to itself doubles it, so it is done only below 50 lines;
                // otherwise the size could explode over 400 steps.
                if (model.size() < 50) {
                    store.append(store);
                    // A vector must not be given its own range to insert, hence the copy on the
                    // model's side only.
                    const Lines copy(model);
                    model.insert(model.end(), copy.begin(), copy.end());
                }
            }
            // Compared after each step and stopping at the first difference, so the message names
            // the edit that caused it.
            ASSERT_EQ(LinesOf(store), model) << "round " << round << ", step " << step;
            // The byte total is checked separately, as it could go wrong while the lines still
            // read correctly.
            ASSERT_EQ(store.textBytes(), [&] {
                size_t bytes = 0;
                for (const std::string& line : model)
                    bytes += line.size();
                return bytes;
            }());
        }
    }
}

}  // namespace
