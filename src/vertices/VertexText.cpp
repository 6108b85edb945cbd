/*
 * Turns the optional views of the line readers into strings of their own, independent of the
 * list's storage, and a missing delimiter into an exception.
 */
#include "vertices/VertexText.h"

#include "platform/PlocharError.h"
#include "vertices/VertexLineForm.h"

namespace {

std::string Required(const std::optional<std::string_view>& text)
{
    if (!text)
        throw PlocharError(ErrorText::RangeCheck);
    return std::string(*text);
}

}  // namespace

std::string VertexX(const LineList& list, int index) { return Required(VertexXText(list.get(index))); }
std::string VertexY(const LineList& list, int index) { return Required(VertexYText(list.get(index))); }
