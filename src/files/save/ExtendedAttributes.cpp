#include "files/save/ExtendedAttributes.h"

#include <cstring>
#include <string_view>
#include <vector>

#include <linux/limits.h>
#include <sys/xattr.h>

namespace {

// These speak for the old content or grant a privilege to it; the kernel drops them when a file
// is written, so new content must not inherit them.
bool BelongsToTheOldContent(std::string_view name)
{
    return name == "security.capability" || name == "security.ima" || name == "security.evm";
}

}  // namespace

void CopyExtendedAttributes(int from, int to)
{
    // The kernel's own limits bound both buffers.
    std::vector<char> names(XATTR_LIST_MAX);
    const ssize_t listed = ::flistxattr(from, names.data(), names.size());
    if (listed <= 0)
        return;
    std::vector<char> value(XATTR_SIZE_MAX);
    for (size_t at = 0; at < static_cast<size_t>(listed);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        if (BelongsToTheOldContent(name))
            continue;
        const ssize_t size = ::fgetxattr(from, name, value.data(), value.size());
        if (size >= 0)
            ::fsetxattr(to, name, value.data(), static_cast<size_t>(size), 0);
    }
}
