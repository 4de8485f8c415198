/*
 * Fills a GUID with kernel random bytes, writing to the caller's GUID only after all 16 have been
 * gathered.
 */
#include "platform/system/com.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

extern "C" PFSYS_API HRESULT CoCreateGuid(GUID* Guid)
{
    if (!Guid)
        return E_POINTER;
    unsigned char bytes[sizeof(GUID)];
    std::size_t filled = 0;
    // getrandom may return fewer bytes than asked for, or be interrupted. The loop keeps filling
    // and retries on EINTR.
    while (filled < sizeof bytes) {
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return E_FAIL;
        }
        filled += static_cast<std::size_t>(got);
    }
    std::memcpy(Guid, bytes, sizeof bytes);
    return S_OK;
}
